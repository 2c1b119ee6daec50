import puppeteer from "puppeteer-core";
import { createServer } from "node:http";
import { createReadStream, existsSync, statSync, readFileSync } from "node:fs";
import path from "node:path";
const dir = process.argv[2];
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm", ".svg": "image/svg+xml" };
const server = createServer((req, res) => { const url = new URL(req.url, "http://x"); const file = path.join(dir, url.pathname === "/" ? "index.html" : url.pathname); if (!existsSync(file) || !statSync(file).isFile()) { res.writeHead(404).end(); return; } res.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" }); createReadStream(file).pipe(res); });
await new Promise((r) => server.listen(0, "127.0.0.1", r));
const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args: ["--no-sandbox"] });
const agg = new Map(); const runs = 1;
for (let r = 0; r < runs; ++r) {
  const context = await browser.createBrowserContext(); const page = await context.newPage();
  await page.tracing.start({ path: "/tmp/prof/trace.json", categories: ["devtools.timeline", "v8", "v8.wasm", "blink", "loading", "disabled-by-default-devtools.timeline", "disabled-by-default-devtools.timeline.stack"] });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForSelector("body[data-ready]"); await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("edFormula").textContent !== "");
  await page.tracing.stop();
  const events = JSON.parse(readFileSync("/tmp/prof/trace.json")).traceEvents;
  const main = events.find((e) => e.name === "ParseHTML" && (e.args?.beginData?.url ?? "").startsWith("http://127"));
  const mine = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === "X" && e.dur);
  // top-level only: events not contained in another
  mine.sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  let end = 0;
  for (const e of mine) { if (e.ts >= end) { agg.set(e.name, (agg.get(e.name) ?? 0) + e.dur / 1000 / runs); end = e.ts + e.dur; } }
  // also nested interesting
  for (const e of mine) { if (/GC|wasm|Compile|Layout|UpdateLayoutTree|Paint|ParseHTML|EvaluateScript|v8.compile/i.test(e.name)) agg.set("  all:" + e.name, (agg.get("  all:" + e.name) ?? 0) + e.dur / 1000 / runs); }
  await context.close();
}
console.log([...agg].sort((a, b) => b[1] - a[1]).slice(0, 40).map(([k, v]) => `${v.toFixed(1)} ${k}`).join("\n"));
await browser.close(); server.close();
