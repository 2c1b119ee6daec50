// The page's module at the limits of what it takes: a link of fewer questions
// than the minimum; exclusions that tell 66,000 ions a side apart, where
// sizes have 32 bits and 66,000 * 66,000 pairs of kinds would wrap them,
// which are drilled; and rules with "*" that tell 4,100 ions a side apart,
// more pairs of wildcard kinds than the program holds, which are refused by a
// message naming the exclusions file while the catalogues drilled before stay;
// so are opened bytes past what the module can hold.
// Usage: node --no-experimental-fetch node_limits.mjs PAGE_DIR
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import path from "node:path";

const require = createRequire(import.meta.url);
const pageDir = path.resolve(process.argv[2] ?? "build-web/page");
const createSaltwise = require(path.join(pageDir, "saltwise.js"));
// The catalogue check and the worksheet, which the page loads when needed.
const createSaltwiseTools = require(path.join(pageDir, "saltwise-tools.js"));

// A catalogue line: Symbol from column 1, Name from 11, the charge from 26.
const row = (symbol, name, charge) => symbol.padEnd(10) + name.padEnd(15) + charge;
// Four lower-case letters after the capital, one Symbol per i.
function kindSymbol(capital, i) {
  let symbol = capital;
  for (let letter = 0; letter < 4; ++letter, i = Math.floor(i / 26)) {
    symbol += String.fromCharCode(97 + (i % 26));
  }
  return symbol;
}

const n = 66000;
const positiveIons = [];
const negativeIons = [];
const exclusions = ["never * with *"];
for (let i = 0; i < n; ++i) {
  positiveIons.push(row(kindSymbol("P", i), "pion", "+1"));
  negativeIons.push(row(kindSymbol("N", i), "nide", "-1"));
  exclusions.push(`allow ${kindSymbol("P", i)} with ${kindSymbol("N", i)}`);
}
const wildcardKinds = 4100;
const wildcardRules = [];
for (let i = 0; i < wildcardKinds; ++i) {
  wildcardRules.push(`never ${kindSymbol("P", i)} with *`);
  wildcardRules.push(`never * with ${kindSymbol("N", i)}`);
}
const text = (lines) => lines.join("\n") + "\n";

const Module = await createSaltwise();
const tools = await createSaltwiseTools();
const messages = [];
const view = new Proxy({}, {
  get: (target, name) => name === "showInformation"
    ? (title, message) => { messages.push(message); }
    : name.endsWith("Text") && !name.startsWith("set") ? () => "" : () => {},
});
const short = new Module.Page(view, "#seed=7&questions=3", 0);
assert.equal(short.addressError(), "");
assert.equal(short.addressNotice(), "An exercise has at least 10 questions: 3 became 10.");
assert.equal(short.questionsEntryDefault(), "10");
short.delete();

const page = new Module.Page(view, "#seed=7", 0);
page.useTools(tools);
assert.equal(page.loadShipped(), "");
const shippedMost = page.worksheetDefaults(1).most;

const many = page.loadCatalogues("anions.txt", text(positiveIons), "cations.txt",
  text(negativeIons), "exclusions.txt", text(exclusions), "", "");
assert.equal(many.failure, "");
assert.equal(page.worksheetDefaults(1).most, n);
console.log("ok: exclusions that tell 66,000 ions a side apart are drilled");

assert.equal(page.loadShipped(), "");
const opened = page.loadCatalogues("anions.txt", text(positiveIons.slice(0, wildcardKinds)),
  "cations.txt", text(negativeIons.slice(0, wildcardKinds)), "exclusions.txt",
  text(wildcardRules), "", "");
assert.match(opened.failure, /^exclusions\.txt: the rules with "\*" tell apart 4100 kinds of positive ion and 4100 kinds of negative ion, more than the 16777216 pairs of kinds the program can hold/);
assert.match(opened.report, /^exclusions\.txt: error: the rules with "\*" tell apart 4100 kinds/m);
// The shipped catalogues are drilled as before.
assert.equal(page.worksheetDefaults(1).most, shippedMost);
page.press();
assert.deepEqual(messages, []);
console.log("ok: rules with too many wildcard kinds are refused");

// Opened bytes past what the module's memory can hold: the copy into it runs
// out of memory, which is told in the engine's words with the file's name,
// and the catalogues drilled before stay. The array is never written, so the
// machine gives it no memory.
const errors = [];
const guarded = new Module.Page(new Proxy(view, {
  get: (target, name) => name === "showError" ? (text) => { errors.push(text); } : target[name],
}), "#seed=7", 0);
guarded.useTools(tools);
assert.equal(guarded.loadShipped(), "");
const huge = new Uint8Array(2 ** 31);
const tooLarge = guarded.loadCatalogues("anions.txt", huge, "cations.txt", text(negativeIons), "", "", "", "");
assert.deepEqual({ ...tooLarge }, {
  failure: "anions.txt: not enough memory to load the catalogue", error: "", report: "",
});
const tooLargeNegative = guarded.loadCatalogues("anions.txt", new TextEncoder().encode(text(positiveIons)),
  "cations.txt", huge, "", "", "", "");
assert.equal(tooLargeNegative.failure, "cations.txt: not enough memory to load the catalogue");
assert.equal(guarded.worksheetDefaults(1).most, shippedMost);
guarded.press();
assert.deepEqual(errors, []);
assert.deepEqual(messages, []);
console.log("ok: bytes past the module's memory are refused in words");
