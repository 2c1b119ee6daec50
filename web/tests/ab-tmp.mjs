// node ab.mjs DIR... : medians of time to first question for each page dir, alternating, and a blank page.
import { createServer } from "node:http";
import { createReadStream, existsSync, statSync } from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";
const dirs = process.argv.slice(2);
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm", ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json" };
const servers = [];
for (const dir of dirs) {
  const server = createServer((req, res) => {
    const url = new URL(req.url, "http://x");
    if (url.pathname === "/blank.html") { res.writeHead(200, { "Content-Type": "text/html" }); res.end("<!DOCTYPE html><title>blank</title><p>blank</p>"); return; } const file = path.join(dir, url.pathname === "/" ? "index.html" : url.pathname);
    if (!existsSync(file) || !statSync(file).isFile()) { res.writeHead(404).end(); return; }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" }); createReadStream(file).pipe(res);
  });
  await new Promise((r) => server.listen(0, "127.0.0.1", r)); servers.push(server);
}
const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args: ["--no-sandbox"] });
const inpage = [];
const visit = async (address, ready) => {
  const context = await browser.createBrowserContext(); const page = await context.newPage();
  await page.evaluateOnNewDocument(() => { window.__m = {}; document.addEventListener("DOMContentLoaded", () => { new MutationObserver(() => { if (document.body.dataset.ready && !window.__m.ready) window.__m.ready = performance.now(); const f = document.getElementById("edFormula"); if (f && f.textContent && !window.__m.q) window.__m.q = performance.now(); }).observe(document.body, { attributes: true, subtree: true, childList: true, characterData: true }); }); });
  const client = await page.createCDPSession(); await client.send("Network.enable"); await client.send("Network.setCacheDisabled", { cacheDisabled: true });
  const t = performance.now(); await page.goto(address); await ready(page); const e = performance.now() - t; const m = await page.evaluate(() => window.__m); inpage.push(m); await context.close(); return e;
};
const first = async (page) => { await page.waitForSelector("body[data-ready]"); await page.keyboard.press("Enter"); await page.waitForFunction(() => document.getElementById("edFormula").textContent !== ""); };
const blank = `data:text/html,${encodeURIComponent("<!DOCTYPE html><title>blank</title><p>blank</p>")}`;
const times = dirs.map(() => []); const blanks = []; const httpBlanks = [];
const N = Number(process.env.N ?? 9);
const readys = dirs.map(() => []); const presses = dirs.map(() => []);
for (let r = 0; r < N; ++r) {
  blanks.push(await visit(blank, (p) => p.waitForSelector("p")));
  httpBlanks.push(await visit(`http://127.0.0.1:${servers[0].address().port}/blank.html`, (p) => p.waitForSelector("p")));
  for (let i = 0; i < dirs.length; ++i) { times[i].push(await visit(`http://127.0.0.1:${servers[i].address().port}/`, first)); const m = inpage.at(-1); readys[i].push(m.ready); presses[i].push(m.q); }
}
const med = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
console.log("blank", med(blanks).toFixed(0), "http blank", med(httpBlanks).toFixed(0));
dirs.forEach((d, i) => console.log(d, med(times[i]).toFixed(0), (med(times[i]) / med(blanks)).toFixed(2), "in page: ready", med(readys[i]).toFixed(1), "question", med(presses[i]).toFixed(1)));
await browser.close(); servers.forEach((s) => s.close());
