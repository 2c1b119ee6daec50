import puppeteer from "puppeteer-core";
import { createServer } from "node:http";
import { createReadStream, existsSync, statSync } from "node:fs";
import path from "node:path";
const dir = process.argv[2];
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm", ".svg": "image/svg+xml" };
const server = createServer((req, res) => { const url = new URL(req.url, "http://x"); const file = path.join(dir, url.pathname === "/" ? "index.html" : url.pathname); if (!existsSync(file) || !statSync(file).isFile()) { res.writeHead(404).end(); return; } res.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" }); createReadStream(file).pipe(res); });
await new Promise((r) => server.listen(0, "127.0.0.1", r));
const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args: ["--no-sandbox"] });
for (let r = 0; r < 6; ++r) {
  const context = await browser.createBrowserContext(); const page = await context.newPage();
  const client = await page.createCDPSession(); await client.send("Network.enable"); await client.send("Network.setCacheDisabled", { cacheDisabled: true });
  await page.evaluateOnNewDocument(() => { window.__m = {}; document.addEventListener("DOMContentLoaded", () => { new MutationObserver(() => { if (document.body.dataset.ready && !window.__m.ready) window.__m.ready = performance.now(); const f = document.getElementById("edFormula"); if (f && f.textContent && !window.__m.q) window.__m.q = performance.now(); }).observe(document.body, { attributes: true, subtree: true, childList: true, characterData: true }); }); window.addEventListener("keydown", () => { window.__m.key ??= performance.now(); }, true); window.addEventListener("load", () => { window.__m.load = performance.now(); }); });
  const t = performance.now(); const s = [];
  await page.goto(`http://127.0.0.1:${server.address().port}/`); s.push(performance.now() - t);
  await page.waitForFunction(() => document.body?.dataset.ready, { polling: "mutation" }); s.push(performance.now() - t);
  await page.keyboard.press("Enter"); s.push(performance.now() - t);
  await page.waitForFunction(() => document.getElementById("edFormula").textContent !== "", { polling: "mutation" }); s.push(performance.now() - t);
  const m = await page.evaluate(() => window.__m);
  console.log("node: goto", s.map((x) => x.toFixed(0)).join(" "), " page:", Object.entries(m).map(([k, v]) => `${k} ${v.toFixed(0)}`).join(" "));
  await context.close();
}
await browser.close(); server.close();
