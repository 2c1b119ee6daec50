// Works the instrumented exercise module (a build with every function counted)
// through what the page does from its address to a first question, and writes
// the functions that ran: wasm-split keeps them in saltwise.wasm and moves the
// rest to saltwise.deferred.wasm, which the page fetches after the first
// question.
// Usage: node --no-experimental-fetch deferred_profile.mjs MODULE.js PROFILE
import { createRequire } from "node:module";
import { writeFileSync } from "node:fs";
import path from "node:path";

const [script, profile] = process.argv.slice(2);
const require = createRequire(import.meta.url);
const Module = await require(path.resolve(script))();

// A view that keeps nothing, with empty answer boxes.
const view = new Proxy({}, {
  get: (target, name) => () => (name === "questionCaption" ? "Start" : ""),
});

// A learner who has drilled before, as the page finds one in its storage.
const kept = "saltwise history 1\n" +
  "exercise 2024-05-01T12:03:22Z name 10 7\n" +
  "ion 3 2 Fe³⁺\nion 2 2 SO₄²⁻\nmistake 3 2 roman-numeral\n" +
  "practice 2024-05-02T08:00:00Z mixed 5 3\nion 1 0 N H₄⁺\n";

// The page's start (app.js): the address read, the shipped catalogues, the
// kept progress, the options shown, then one press of Start; for the plain
// address, the other mode and a link of the worksheet's kind.
for (const [address, history] of [["", ""], ["#mode=formula", kept], ["#seed=12&mode=name&questions=20", kept]]) {
  const page = new Module.Page(view, address, 1);
  page.loadShipped();
  page.addressError();
  page.startHistory(true, history);
  page.secondTry();
  page.historyWrites();
  page.press();
  page.historyWrites();
}

const size = 1 << 20;
const at = Module._malloc(size);
const written = Module.asm.__write_profile(at, size);
writeFileSync(profile, Module.HEAPU8.subarray(at, at + written));
