import { servePage, launchBrowser } from "/work/main/web/tests/harness.mjs";
import { execFileSync } from "node:child_process";
const server = await servePage();
const browser = await launchBrowser();
const agg = new Map(); const runs = 4;
for (let run = 0; run < runs; ++run) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const client = await page.createCDPSession();
  await client.send("Network.enable");
  await client.send("Network.setCacheDisabled", { cacheDisabled: true });
  await client.send("Profiler.enable");
  await client.send("Profiler.setSamplingInterval", { interval: 50 });
  await client.send("Profiler.start");
  await page.goto(server.url);
  await page.waitForSelector("body[data-ready]");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("edFormula").textContent !== "");
  const { profile } = await client.send("Profiler.stop");
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const dt = new Map();
  for (let i = 0; i < profile.samples.length; ++i) dt.set(profile.samples[i], (dt.get(profile.samples[i]) ?? 0) + profile.timeDeltas[i]);
  for (const [id, t] of dt) {
    const n = byId.get(id); const cf = n.callFrame;
    if (!cf.url.includes('wasm') && !cf.functionName.startsWith('$')) continue;
    const key = cf.functionName;
    agg.set(key, (agg.get(key) ?? 0) + t / 1000 / runs);
  }
  await context.close();
}
const rows = [...agg].sort((a, b) => b[1] - a[1]).slice(0, 40);
const names = execFileSync('c++filt', { input: rows.map(r => r[0].replace(/^\$/, '')).join('\n') }).toString().split('\n');
let total = 0; for (const v of agg.values()) total += v;
console.log('wasm total', total.toFixed(1));
console.log(rows.map(([k, v], i) => `${v.toFixed(2)} ${names[i].slice(0, 150)}`).join("\n"));
await browser.close(); server.close();
