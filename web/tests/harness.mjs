// What the browser tests share: a static server over the built page, Debian's
// chromium driven by puppeteer-core, saltwise-cli runs for the same seed, and
// helpers that read and work the page by keyboard.
import { execFileSync } from "node:child_process";
import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import path from "node:path";
import puppeteer from "puppeteer-core";

export const pageDir = path.resolve(process.env.SALTWISE_PAGE_DIR ?? "build-web/page");
export const cli = process.env.SALTWISE_CLI ?? "build/cli/saltwise-cli";
export const dataDir = path.resolve(process.env.SALTWISE_DATA ?? "data");
const chromium = process.env.SALTWISE_CHROMIUM ?? "/usr/bin/chromium";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".wasm": "application/wasm",
  ".txt": "text/plain; charset=utf-8",
};

// Serves pageDir on a free port of localhost, as any static server would.
export async function servePage() {
  const server = createServer((request, response) => {
    const url = new URL(request.url, "http://localhost");
    const file = path.join(pageDir, url.pathname === "/" ? "index.html" : path.normalize(url.pathname));
    if (!file.startsWith(pageDir) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

export function launchBrowser() {
  const args = ["--no-first-run", "--no-default-browser-check", "--allow-file-access-from-files"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromium, headless: true, args });
}

// A page at the given address, ready for the first press; the page's console
// errors and uncaught exceptions are collected in page.problems.
export async function openPage(browser, address, viewport = { width: 1024, height: 768 }) {
  const page = await browser.newPage();
  page.problems = [];
  page.on("pageerror", (error) => page.problems.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error") page.problems.push(message.text());
  });
  await page.setViewport(viewport);
  await page.goto(address);
  await page.waitForSelector("body[data-ready]");
  return page;
}

// The visible state of the exercise, as the learner sees it.
export function readPage(page) {
  return page.evaluate(() => {
    // What is seen: a formula's spoken form, for screen readers only, left out.
    const text = (id) => {
      const copy = document.getElementById(id).cloneNode(true);
      for (const spoken of copy.querySelectorAll(".spoken")) spoken.remove();
      return copy.textContent;
    };
    const visible = (id) => !document.getElementById(id).closest("[hidden]");
    return {
      caption: text("btQuestion"),
      enabled: !document.getElementById("btQuestion").disabled,
      formula: text("edFormula"),
      name: text("edName"),
      evaluation: text("edEval"),
      hint: text("laHint"),
      hintShown: visible("laHint"),
      uName: document.getElementById("edUName").value,
      uFormula: document.getElementById("edUFormula").value,
      score: Array.from(document.querySelectorAll("#sgEval td"), (cell) => cell.textContent),
      focus: document.activeElement?.id ?? "",
      formulaShown: visible("edFormula"),
      nameShown: visible("edName"),
      openDialog: document.querySelector("dialog[open]")?.id ?? "",
      dialogText: document.querySelector("dialog[open] .message")?.textContent ?? "",
      detail: text("informationDetail"),
    };
  });
}

// The question and the evaluation of each question of saltwise-cli drill
// answered with empty lines: what the same seed must ask on the page.
export function drillQuestions({ seed, mode, questions }) {
  const output = drillOutput({ seed, mode, questions, lines: Array(questions).fill("") });
  const asked = [...output.matchAll(/^What is the (?:name|formula) of (.*)$/gm)].map((m) => m[1]);
  const correct = [...output.matchAll(/False! Correct is: (.*)$/gm)].map((m) => m[1]);
  return asked.map((question, i) => ({ question, correct: correct[i] }));
}

// What saltwise-cli drill prints for these settings and lines typed, one a
// line; the learner's own history is left alone.
export function drillOutput({ seed, mode, questions, lines, secondTry = false }) {
  const args = ["drill", "--dir", dataDir, "--seed", String(seed), "--mode", mode, "--questions", String(questions),
    "--no-history"];
  if (secondTry) args.push("--second-try");
  return execFileSync(cli, args, { input: lines.map((line) => line + "\n").join(""), encoding: "utf8" });
}

// The questions of saltwise-cli worksheet for the same seed, in order: what a
// link to the page must ask to match the printed sheet.
export function worksheetQuestions({ seed, mode, questions }) {
  const output = execFileSync(cli, ["worksheet", "--dir", dataDir, "--seed", String(seed), "--mode", mode,
    "--questions", String(questions)], { encoding: "utf8" });
  const sheet = output.slice(0, output.indexOf("Answer key"));
  return [...sheet.matchAll(/^\d+\. (.*?)   _+$/gm)].map((m) => m[1]);
}

// The HTML page of saltwise-cli worksheet for these settings: what the page's
// worksheet must be, byte for byte.
export function worksheetHtml({ seed, mode, questions, title }) {
  return execFileSync(cli, ["worksheet", "--dir", dataDir, "--seed", String(seed), "--mode", mode,
    "--questions", String(questions), "--title", title, "--format", "html"], { encoding: "utf8" });
}

// A formula as typed: subscript digits back to plain ones.
export function plainDigits(text) {
  return text.replace(/[\u2080-\u2089]/g, (digit) => String(digit.charCodeAt(0) - 0x2080));
}

// Lets the page finish what a key started: a box closing, the next one
// opening, an answer waiting for the engine's part that judges it.
export async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 30)));
  await page.waitForFunction(() => !document.body.dataset.waiting);
}

// Waits for the box the page opens once what it shows is loaded: the sheet's
// box, or the error box when there is no sheet. The worksheet is drawn by a
// module the page loads the first time it is asked for.
export async function sheetShown(page) {
  await page.waitForFunction(() => document.getElementById("dlgSheet").open ||
    document.getElementById("dlgError").open);
  await settle(page);
}

// Presses a key and lets the page settle.
export async function press(page, key) {
  await page.keyboard.press(key);
  await settle(page);
}

// Types into the focused element and presses Enter, as a learner would.
export async function typeAndEnter(page, text) {
  if (text) await page.keyboard.type(text);
  await page.keyboard.press("Enter");
  await settle(page);
}
