// The page's progress in headless chromium: the history kept in the browser's
// storage, the Progress box with its chart and table, "Keep my progress",
// "Forget my progress", a damaged history, and the box by keyboard and for
// screen readers. Each test has a browser context of its own, so that its
// storage starts empty. Run as browser.test.mjs is.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { after, before, test } from "node:test";
import { drillQuestions, launchBrowser, openPage, press, readPage, servePage, settle, typeAndEnter } from "./harness.mjs";

const axePath = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
const historyKey = "saltwise-history";

let server;
let browser;

before(async () => {
  server = await servePage();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page in a browser context of its own: its storage is empty.
async function freshPage(address) {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, address);
  page.context = context;
  return page;
}

async function reload(page) {
  await page.reload();
  await page.waitForSelector("body[data-ready]");
}

function storage(page) {
  return page.evaluate(() => Object.fromEntries(Object.entries(window.localStorage)));
}

// The exercise of the link, answered by keyboard: right but for the questions
// in wrong (their answers typed instead), then the end message closed.
async function finishExercise(page, { seed, questions = 10, wrong = new Map() }) {
  const expected = drillQuestions({ seed, mode: "name", questions });
  await page.focus("#btQuestion");
  await press(page, "Enter");
  for (let i = 0; i < questions; ++i) {
    await typeAndEnter(page, wrong.has(i) ? wrong.get(i) : expected[i].correct);
    if (i + 1 < questions) await press(page, "Enter");
  }
  const shown = await readPage(page);
  assert.equal(shown.openDialog, "dlgInformation");
  await press(page, "Enter");
  return expected;
}

// The Progress box as the learner sees it.
function readProgress(page) {
  return page.evaluate(() => {
    const dialog = document.getElementById("progressDialog");
    const svg = dialog.querySelector("#progressChart svg");
    const notice = document.getElementById("progressNotice");
    return {
      open: dialog.open,
      notice: notice.hidden ? "" : notice.textContent,
      summary: document.getElementById("progressSummary").textContent,
      points: svg ? svg.querySelectorAll("circle").length : 0,
      line: svg?.querySelector("polyline")?.getAttribute("points") ?? "",
      chartRole: svg?.getAttribute("role") ?? "",
      chartLabel: svg?.getAttribute("aria-label") ?? "",
      rows: Array.from(document.querySelectorAll("#progressTable tbody tr"), (row) => {
        const cells = Array.from(row.cells);
        if (cells.length === 1) return { heading: cells[0].textContent };
        const seen = cells[1].querySelector(".seen");
        const spoken = cells[1].querySelector(".spoken");
        return {
          label: cells[0].textContent,
          bar: seen ? seen.textContent : cells[1].textContent,
          spoken: spoken ? spoken.textContent : cells[1].textContent,
          asked: Number(cells[2].textContent),
        };
      }),
      forgetDisabled: document.getElementById("progressForget").disabled,
      focus: document.activeElement?.id || document.activeElement?.textContent || "",
    };
  });
}

// File, "Progress..." by keyboard.
async function openProgress(page) {
  await page.focus("#mFileProgress");
  await press(page, "Enter");
  return readProgress(page);
}

// The rows of one heading of the table.
function section(progress, heading) {
  const start = progress.rows.findIndex((row) => row.heading === heading);
  if (start < 0) return [];
  const end = progress.rows.findIndex((row, i) => i > start && row.heading !== undefined);
  return progress.rows.slice(start + 1, end < 0 ? undefined : end);
}

function percentOf(row) {
  return Number(/(\d+)%$/.exec(row.bar)[1]);
}

test("progress after an exercise: the chart, the table weakest first, and after a reload", async () => {
  const page = await freshPage(`${server.url}#seed=21&mode=name&questions=10`);
  assert.equal(await page.$eval("#mOptionsKeepProgress", (e) => e.checked), true);
  await finishExercise(page, { seed: 21, wrong: new Map([[1, "wrong name"], [4, ""], [8, "sodium chlorine"]]) });
  const kept = (await storage(page))[historyKey];
  assert.ok(kept && kept.startsWith("saltwise history"), kept);

  const progress = await openProgress(page);
  assert.equal(progress.open, true);
  assert.equal(progress.notice, "");
  assert.match(progress.summary, /^1 exercises? and 0 practice rounds? kept\.$/);
  assert.equal(progress.points, 1);
  assert.match(progress.line, /^[\d.]+,[\d.]+$/);
  const ions = section(progress, "Ions");
  const kinds = section(progress, "Kinds of mistake");
  assert.ok(ions.length >= 2, JSON.stringify(progress.rows));
  assert.ok(kinds.length >= 1, JSON.stringify(progress.rows));
  for (const rows of [ions, kinds]) {
    const percents = rows.map(percentOf);
    assert.deepEqual(percents, [...percents].sort((a, b) => a - b), "weakest first");
    for (const row of rows) {
      assert.match(row.bar, /^[#-]{10} \d+%$/);
      assert.equal(row.spoken, `${percentOf(row)}%`);
      assert.ok(row.asked >= 1);
    }
  }
  assert.equal(percentOf(ions[0]), 0, "an ion of a wrong answer comes first");
  assert.equal(percentOf(ions.at(-1)), 100);
  await press(page, "Escape");

  // The same progress after a reload, from the browser's storage.
  await reload(page);
  const reloaded = await openProgress(page);
  assert.deepEqual(reloaded.rows, progress.rows);
  assert.equal(reloaded.points, 1);
  assert.deepEqual(page.problems, []);
  await page.context.close();
});

test("keep my progress unchecked: a finished exercise stores nothing, and the choice lasts", async () => {
  const page = await freshPage(`${server.url}#seed=7&mode=name&questions=10`);
  await page.click("#mOptionsKeepProgress");
  await settle(page);
  assert.equal(await page.$eval("#mOptionsKeepProgress", (e) => e.checked), false);
  assert.equal(await page.$eval("#mFileProgress", (e) => e.disabled), true);
  await finishExercise(page, { seed: 7, wrong: new Map([[0, "wrong"]]) });
  assert.equal((await storage(page))[historyKey], undefined);

  await reload(page);
  assert.equal(await page.$eval("#mOptionsKeepProgress", (e) => e.checked), false);
  assert.equal(await page.$eval("#mFileProgress", (e) => e.disabled), true);
  await finishExercise(page, { seed: 7 });
  assert.equal((await storage(page))[historyKey], undefined);

  // Checked again, by keyboard: the next exercise is kept.
  await page.focus("#mOptionsKeepProgress");
  await press(page, "Space");
  assert.equal(await page.$eval("#mFileProgress", (e) => e.disabled), false);
  await page.focus("#mFileName");
  await press(page, "Enter");
  await finishExercise(page, { seed: 7 });
  assert.ok((await storage(page))[historyKey]?.startsWith("saltwise history"));
  assert.deepEqual(page.problems, []);
  await page.context.close();
});

test("forget my progress asks first, then clears the history", async () => {
  const page = await freshPage(`${server.url}#seed=3&mode=name&questions=10`);
  await finishExercise(page, { seed: 3, wrong: new Map([[2, "wrong"]]) });
  const asked = [];
  let answer = false;
  page.on("dialog", async (dialog) => {
    asked.push({ type: dialog.type(), text: dialog.message() });
    await (answer ? dialog.accept() : dialog.dismiss());
  });
  const before = await openProgress(page);
  assert.ok(before.rows.length > 0);
  assert.equal(before.forgetDisabled, false);

  // Declined: everything stays.
  await page.click("#progressForget");
  await settle(page);
  assert.equal(asked.length, 1);
  assert.equal(asked[0].type, "confirm");
  assert.match(asked[0].text, /Forget/);
  assert.deepEqual((await readProgress(page)).rows, before.rows);
  assert.ok((await storage(page))[historyKey]);

  answer = true;
  await page.click("#progressForget");
  await settle(page);
  assert.equal(asked.length, 2);
  const after = await readProgress(page);
  assert.equal(after.open, true);
  assert.deepEqual(after.rows, []);
  assert.equal(after.points, 0);
  assert.equal(after.summary, "No progress kept yet: it shows here once an exercise is finished.");
  assert.equal(after.forgetDisabled, true);
  assert.equal(after.focus, "progressClose", "the focus stays in the box");
  assert.equal((await storage(page))[historyKey], "");
  await press(page, "Escape");
  await reload(page);
  assert.deepEqual((await openProgress(page)).rows, []);
  assert.deepEqual(page.problems, []);
  await page.context.close();
});

// The damaged text is met either by the Progress box or by the end of an
// exercise; either way the learner is told once, and it is kept aside.
for (const metBy of ["progress", "exercise"]) {
  test(`a damaged stored history is kept aside and told once, met by the ${metBy}`, async () => {
    const page = await freshPage(`${server.url}#seed=11&mode=name&questions=10`);
    const damaged = "saltwise history 1\nthis line is no record\n";
    await page.evaluate((key, text) => window.localStorage.setItem(key, text), historyKey, damaged);
    await reload(page);
    const told = [];
    if (metBy === "progress") {
      const first = await openProgress(page);
      told.push(first.notice);
      await press(page, "Escape");
      await finishExercise(page, { seed: 11 });
    } else {
      const expected = drillQuestions({ seed: 11, mode: "name", questions: 10 });
      await page.focus("#btQuestion");
      await press(page, "Enter");
      for (let i = 0; i < 10; ++i) {
        await typeAndEnter(page, expected[i].correct);
        if (i < 9) await press(page, "Enter");
      }
      // Every box shown at the end, in turn, until none is open.
      for (let shown = await readPage(page); shown.openDialog; shown = await readPage(page)) {
        told.push(shown.dialogText);
        await press(page, "Enter");
      }
    }
    const notices = told.filter((text) => text.includes("could not be read"));
    assert.equal(notices.length, 1, JSON.stringify(told));
    if (metBy === "exercise") {
      // The end message is shown all the same, besides the notice.
      assert.deepEqual(told.filter((text) => text.startsWith("Exercise terminated...")),
        ["Exercise terminated...\n10 of 10 correct (100%)"], JSON.stringify(told));
    }
    assert.match(notices[0], /damaged at line 2/);
    const aside = /kept as (\S+), and a new history begins\.$/.exec(notices[0])?.[1];
    assert.ok(aside, notices[0]);
    const kept = await storage(page);
    assert.equal(kept[aside], damaged);
    assert.ok(kept[historyKey].startsWith("saltwise history"));
    assert.notEqual(kept[historyKey], damaged);

    // The new history holds the exercise; nothing more is told.
    const after = await openProgress(page);
    assert.equal(after.notice, "");
    assert.equal(after.points, 1);
    await press(page, "Escape");
    await reload(page);
    assert.equal((await openProgress(page)).notice, "");
    assert.deepEqual(page.problems, []);
    await page.context.close();
  });
}

test("the progress box by keyboard and for screen readers", async () => {
  const page = await freshPage(`${server.url}#seed=21&mode=name&questions=10`);
  await finishExercise(page, { seed: 21, wrong: new Map([[0, "wrong"]]) });
  const opened = await openProgress(page);
  assert.equal(opened.open, true);
  assert.equal(opened.focus, "progressClose", "the focus goes into the box");
  assert.equal(opened.chartRole, "img");
  assert.match(opened.chartLabel, /^Success of the last exercises, oldest first: \d+%\.$/);

  // Tab reaches nothing of the page behind the modal box (past its last
  // button the focus may leave for the browser's own controls).
  for (let i = 0; i < 6; ++i) {
    await press(page, "Tab");
    const where = await page.evaluate(() => {
      const focused = document.activeElement;
      return !focused || focused === document.body ? "browser" : focused.closest("dialog")?.id ?? focused.id;
    });
    assert.ok(where === "progressDialog" || where === "browser", `Tab ${i + 1} reached ${where}`);
  }

  await page.addScriptTag({ path: axePath });
  const violations = await page.evaluate(async () => {
    const result = await window.axe.run("#progressDialog");
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  });
  assert.deepEqual(violations, []);

  // Escape closes it, and the focus goes back to the menu item.
  await press(page, "Escape");
  let shown = await readPage(page);
  assert.equal(shown.openDialog, "");
  assert.equal(shown.focus, "mFileProgress");

  // Closed by its Close button, by keyboard, the same.
  await press(page, "Enter");
  assert.equal((await readProgress(page)).open, true);
  await press(page, "Enter");
  shown = await readPage(page);
  assert.equal(shown.openDialog, "");
  assert.equal(shown.focus, "mFileProgress");
  assert.deepEqual(page.problems, []);
  await page.context.close();
});
