// The page in headless chromium, worked by keyboard as a learner would.
// Run: node --test browser.test.mjs (SALTWISE_PAGE_DIR, SALTWISE_CLI and
// SALTWISE_DATA name the built page, saltwise-cli and the shipped catalogues).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { gzipSync } from "node:zlib";
import {
  cli, dataDir, drillQuestions, launchBrowser, openPage, pageDir, plainDigits, press, readPage, servePage, settle, sheetShown, typeAndEnter, worksheetHtml, worksheetQuestions,
} from "./harness.mjs";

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

// A whole exercise answered correctly by keyboard alone, each answer taken
// from saltwise-cli drill with the same seed, so the questions must match too,
// and they are the questions of the worksheet of that seed.
for (const mode of ["name", "formula"]) {
  test(`whole ${mode} exercise by keyboard matches saltwise-cli drill`, async () => {
    const questions = 10;
    const seed = mode === "name" ? 1234 : 99;
    const expected = drillQuestions({ seed, mode, questions });
    assert.equal(expected.length, questions);
    assert.deepEqual(worksheetQuestions({ seed, mode, questions }), expected.map((e) => e.question));
    const page = await openPage(browser, `${server.url}#seed=${seed}&mode=${mode}&questions=${questions}`);
    let shown = await readPage(page);
    assert.equal(shown.caption, "Start");
    assert.equal(shown.focus, "btQuestion");
    await press(page, "Enter");
    for (let i = 0; i < questions; ++i) {
      shown = await readPage(page);
      const answerBox = mode === "name" ? "edUName" : "edUFormula";
      assert.equal(shown.focus, answerBox, `question ${i + 1} puts the focus in the answer box`);
      assert.equal(mode === "name" ? shown.formula : shown.name, expected[i].question, `question ${i + 1}`);
      const answer = mode === "name" ? expected[i].correct : plainDigits(expected[i].correct);
      await typeAndEnter(page, answer);
      shown = await readPage(page);
      assert.equal(shown.evaluation, "This is correct.", `answer ${i + 1}`);
      if (mode === "formula") assert.equal(shown.uFormula, expected[i].correct);
      if (i + 1 < questions) {
        assert.equal(shown.caption, "Question");
        assert.equal(shown.focus, "btQuestion");
        await press(page, "Enter");
      }
    }
    shown = await readPage(page);
    assert.deepEqual(shown.score, ["   10", "   10", "    0", " 100%"]);
    assert.equal(shown.openDialog, "dlgInformation");
    assert.equal(shown.dialogText, "Exercise terminated...\n10 of 10 correct (100%)");
    assert.equal(await page.$eval("#informationDetail", (e) => e.hidden), true);
    await press(page, "Enter");
    shown = await readPage(page);
    assert.equal(shown.openDialog, "");
    assert.equal(shown.enabled, false);
    assert.equal(shown.caption, "Answer");
    assert.equal(shown.focus, mode === "name" ? "mFileName" : "mFileFormula");
    // Choosing the mode again starts afresh.
    await press(page, "Enter");
    shown = await readPage(page);
    assert.equal(shown.caption, "Start");
    assert.equal(shown.enabled, true);
    assert.deepEqual(shown.score, ["", "", "", ""]);
    assert.deepEqual(page.problems, []);
  });
}

test("a false answer shows the correction, its hint and the score", async () => {
  const [first, second] = drillQuestions({ seed: 5, mode: "name", questions: 10 });
  const page = await openPage(browser, `${server.url}#seed=5`);
  await press(page, "Enter");
  let shown = await readPage(page);
  assert.equal(shown.hintShown, false);
  await typeAndEnter(page, "nonsense");
  shown = await readPage(page);
  assert.equal(shown.evaluation, `False! Correct is: ${first.correct}`);
  assert.equal(shown.hintShown, true);
  assert.ok(shown.hint.startsWith("Hint: ") && shown.hint.includes(first.correct), shown.hint);
  assert.deepEqual(shown.score, ["    1", "    0", "    1", "   0%"]);
  assert.equal(shown.focus, "btQuestion");
  // The picture that packaging/screenshots/page.png keeps for the metainfo.
  await page.screenshot({ path: path.join(pageDir, "..", "page-answered.png") });
  const live = await page.$$eval("[aria-live]", (elements) => elements.map((e) => e.id));
  assert.deepEqual(live.sort(), ["edEval", "edFormula", "edName", "rowHint"]);

  // The next question: the hint line is emptied; the name typed after a blank
  // is correct, with a note of the form it is written in.
  await press(page, "Enter");
  shown = await readPage(page);
  assert.equal(shown.hintShown, false);
  await typeAndEnter(page, ` ${second.correct}`);
  shown = await readPage(page);
  assert.equal(shown.evaluation, "This is correct.");
  assert.equal(shown.hint, `Note: Written as: ${second.correct}`);
  assert.deepEqual(shown.score, ["    2", "    1", "    1", "  50%"]);
});

// The end of an exercise with false answers: the review beside the end
// message, the status line, and a practice round of exactly the missed
// compounds, all by keyboard.
test("the review at the end and a practice round of the mistakes", async () => {
  const expected = drillQuestions({ seed: 21, mode: "name", questions: 10 });
  const missed = new Set([1, 4, 8]);
  const page = await openPage(browser, `${server.url}#seed=21&mode=name&questions=10`);
  assert.equal(await page.$eval("#mFilePractise", (e) => e.disabled), true);
  await press(page, "Enter");
  for (let i = 0; i < 10; ++i) {
    assert.equal(await page.$eval("#status", (e) => e.textContent), `Question ${i + 1} of 10`);
    await typeAndEnter(page, missed.has(i) ? (i === 4 ? "" : "wrong <b>name</b>") : expected[i].correct);
    if (i < 9) await press(page, "Enter");
  }
  let shown = await readPage(page);
  assert.equal(shown.dialogText, "Exercise terminated...\n7 of 10 correct (70%)");
  const detail = { hidden: await page.$eval("#informationDetail", (e) => e.hidden), text: shown.detail };
  assert.equal(detail.hidden, false);
  // The weak spots come first, then a blank line, then a line per false answer.
  const [weakSpots, falseAnswers] = detail.text.split("\n\n");
  assert.deepEqual(weakSpots.split("\n").slice(0, 2), ["Weak spots:", "other: 3"]);
  assert.deepEqual(falseAnswers.split("\n"), [...missed].map((i) =>
    `${expected[i].question} \u2014 your answer: ${i === 4 ? "(no answer)" : "wrong <b>name</b>"} \u2014 correct: ${expected[i].correct}`));
  assert.equal(await page.$$eval("#informationDetail b", (e) => e.length), 0);
  await press(page, "Enter");
  shown = await readPage(page);
  assert.equal(shown.enabled, false);
  assert.equal(await page.$eval("#edUName", (e) => e.readOnly), true);
  assert.match(await page.$eval("#status", (e) => e.textContent), /Practise/);

  // File, "Practise mistakes": the three missed compounds, each once.
  await page.focus("#mFilePractise");
  await press(page, "Enter");
  const practised = [];
  for (let i = 0; i < missed.size; ++i) {
    shown = await readPage(page);
    assert.equal(shown.focus, "edUName");
    practised.push(shown.formula);
    const answer = expected.find((e) => e.question === shown.formula)?.correct ?? "";
    await typeAndEnter(page, answer);
    assert.equal((await readPage(page)).evaluation, "This is correct.");
    if (i + 1 < missed.size) await press(page, "Enter");
  }
  assert.deepEqual(practised.sort(), [...missed].map((i) => expected[i].question).sort());
  shown = await readPage(page);
  assert.equal(shown.dialogText, "Exercise terminated...\n3 of 3 correct (100%)");
  assert.deepEqual(shown.score, ["    3", "    3", "    0", " 100%"]);
  await press(page, "Enter");
  assert.equal(await page.$eval("#mFilePractise", (e) => e.disabled), true);
  assert.deepEqual(page.problems, []);
});

test("the number of questions: the window's limits and messages", async () => {
  const cases = [
    { entry: "5", setting: "10", error: "An exercise has at least 10 questions: 5 became 10." },
    { entry: "11", setting: "11" },
    { entry: "  12", setting: "12" },
    { entry: "", setting: "20" },
    { entry: "twelve", setting: "20", error: "\"twelve\" is an invalid integer." },
    { entry: "12 ", setting: "20", error: "\"12 \" is an invalid integer." },
  ];
  for (const { entry, setting, error } of cases) {
    const page = await openPage(browser, server.url);
    await page.focus("#mOptionsQuestions");
    await press(page, "Enter");
    assert.equal(await page.$eval("#questionsEntry", (e) => e.value), "20");
    await page.$eval("#questionsEntry", (e) => { e.value = ""; });
    await page.focus("#questionsEntry");
    await typeAndEnter(page, entry);
    const shown = await readPage(page);
    assert.equal(shown.openDialog, error ? "dlgError" : "", entry);
    if (error) {
      assert.equal(shown.dialogText, error);
      await press(page, "Enter");
    }
    await page.focus("#mOptionsQuestions");
    await press(page, "Enter");
    assert.equal(await page.$eval("#questionsEntry", (e) => e.value), setting, `after entering "${entry}"`);
    // Escape leaves the setting as it is, whatever was typed.
    await page.keyboard.type("7");
    await press(page, "Escape");
    await page.focus("#mOptionsQuestions");
    await press(page, "Enter");
    assert.equal(await page.$eval("#questionsEntry", (e) => e.value), setting);
    await page.close();
  }
});

// Catalogues opened from the device: a broken one is reported with its file
// and line; catalogue text reaches the page as text, never as markup.
test("opening catalogues: a broken line is named, markup stays text", async () => {
  const folder = mkdtempSync(path.join(tmpdir(), "saltwise-web-"));
  const write = (name, text) => {
    const file = path.join(folder, name);
    writeFileSync(file, text);
    return file;
  };
  const open = async (page, positiveIons, negativeIons, exclusions = null) => {
    await page.focus("#mFileOpen");
    await press(page, "Enter");
    await (await page.$("#openPositiveIons")).uploadFile(positiveIons);
    await (await page.$("#openNegativeIons")).uploadFile(negativeIons);
    if (exclusions) {
      await (await page.$("#openExclusions")).uploadFile(exclusions);
    }
    await page.focus("#dlgOpen button[value=ok]");
    await press(page, "Enter");
    // The files are read asynchronously; the exercise is busy until the page
    // shows the outcome.
    await page.waitForFunction(() => document.getElementById("dlgError").open ||
      !document.getElementById("exercise").hasAttribute("aria-busy"));
    await settle(page);
  };
  const pad = (text, width) => text.padEnd(width);
  const positiveIonLine = (symbol, name, charges) => pad(pad(symbol, 10) + name, 25) + charges;
  const negativeIonLine = (symbol, name, charge, maxH) => pad(pad(symbol, 10) + name, 25) + pad(charge, 5) + maxH;
  const goodNegativeIons = write("cations.txt", `*  B\n${negativeIonLine("Cl", "chloride", "-1", "0")}\n`);
  const brokenPositiveIons = write("anions.txt", `*  A\n${positiveIonLine("Na", "sodium", "+1")}\n${positiveIonLine("K", "potassium", "one")}\n`);

  const page = await openPage(browser, server.url);
  await open(page, brokenPositiveIons, goodNegativeIons);
  let shown = await readPage(page);
  assert.equal(shown.openDialog, "dlgError");
  assert.match(shown.dialogText, /^anions\.txt:3: /);
  // Under it, every finding as saltwise-cli check lists them.
  const report = await page.$eval("#errorDetail", (pre) => ({ text: pre.textContent, shown: !pre.closest("[hidden]") }));
  assert.ok(report.shown);
  assert.match(report.text, /^anions\.txt:3: error: /m);
  assert.match(report.text, /^checked anions\.txt \(.*\): 1 error, 0 warnings$/m);
  await press(page, "Enter");

  const markup = "<img src=x>";
  const hostile = write("anions.txt", `*  A\n${positiveIonLine("Q", markup, "+1")}\n`);
  await open(page, hostile, goodNegativeIons);
  shown = await readPage(page);
  assert.equal(shown.openDialog, "", shown.dialogText);
  assert.equal(shown.caption, "Start");
  await press(page, "Enter");
  await typeAndEnter(page, "x");
  shown = await readPage(page);
  assert.equal(shown.evaluation, `False! Correct is: ${markup} chloride`);
  assert.equal(await page.$$eval("img", (images) => images.length), 0);
  // One compound to ask: the exercise ends after it, with its box.
  assert.equal(shown.openDialog, "dlgInformation");
  await press(page, "Enter");

  // A bidirectional override is shown as U+FFFD everywhere, and the files
  // load with check's error named by file and line.
  const reversing = write("anions.txt", `*  A\n${positiveIonLine("Na", "so\u202edium", "+1")}\n`);
  await open(page, reversing, goodNegativeIons);
  shown = await readPage(page);
  assert.equal(shown.openDialog, "dlgError");
  assert.match(shown.dialogText, /^The catalogues are open, but saltwise-cli check finds errors in them\. The first: anions\.txt:2: error: .*U\+202E/);
  assert.match(await page.$eval("#errorDetail", (pre) => pre.textContent), /^checked anions\.txt \(1 ion\).*: 1 error, 0 warnings$/m);
  await press(page, "Enter");
  await page.focus("#mFileFormula");
  await press(page, "Enter");
  await press(page, "Enter");
  shown = await readPage(page);
  assert.equal(shown.name, "so\ufffddium chloride");
  await typeAndEnter(page, "NaCl2");
  shown = await readPage(page);
  assert.equal(shown.evaluation, "False! Correct is: NaCl");
  assert.equal(shown.openDialog, "dlgInformation");
  assert.match(shown.detail, /^Weak spots:\nbalancing the charges: 1\nIons, right of asked: Na\u207a 0 of 1, Cl\u207b 0 of 1\n\nso\ufffddium chloride \u2014/);
  const everything = await page.evaluate(() => document.body.innerText + [...document.querySelectorAll("[aria-label]")].map((e) => e.getAttribute("aria-label")).join(" "));
  assert.ok(!everything.includes("\u202e"), "no override reaches the page");
  await press(page, "Enter");
  await page.focus("#mFileName");
  await press(page, "Enter");

  // The exclusions file opened with them: a broken rule is named by its line,
  // and a sound one keeps its compounds out of the exercise.
  const twoMetals = write("anions.txt", `*  A\n${positiveIonLine("Na", "sodium", "+1")}\n${positiveIonLine("K", "potassium", "+1")}\n`);
  const brokenRules = write("exclusions.txt", "# the compounds not asked\nnever Rb with Cl\n");
  await open(page, twoMetals, goodNegativeIons, brokenRules);
  shown = await readPage(page);
  assert.equal(shown.openDialog, "dlgError");
  assert.match(shown.dialogText, /^exclusions\.txt:2: /);
  assert.equal(await page.$eval("#errorDetail", (pre) => pre.textContent),
    'exclusions.txt:2: error: "Rb" is no Symbol of anions.txt\n' +
    "checked anions.txt (2 ions), cations.txt (1 ion) and exclusions.txt (1 rule): 1 error, 0 warnings\n");
  await press(page, "Enter");

  const noPotassium = write("exclusions.txt", "never K with Cl\n");
  await open(page, twoMetals, goodNegativeIons, noPotassium);
  shown = await readPage(page);
  assert.equal(shown.openDialog, "", shown.dialogText);
  await press(page, "Enter");
  shown = await readPage(page);
  assert.equal(plainDigits(shown.formula), "NaCl");
  // Without the rule, KCl would be asked too: the exercise ends after one.
  await typeAndEnter(page, "sodium chloride");
  shown = await readPage(page);
  assert.equal(shown.openDialog, "dlgInformation");
  assert.match(shown.dialogText, /1 of 1 correct/);
  await press(page, "Enter");

  // Built-in catalogues: the page's own again, with the exercise of a seed.
  await page.focus("#mFileOpen");
  await press(page, "Enter");
  await page.focus("#dlgOpen button[value=shipped]");
  await press(page, "Enter");
  shown = await readPage(page);
  assert.equal(shown.openDialog, "");
  assert.equal(shown.caption, "Start");
  assert.equal(shown.focus, "btQuestion");
  // A worksheet offers the shipped catalogues' many compounds again.
  await page.focus("#mFileWorksheet");
  await press(page, "Enter");
  assert.ok(Number(await page.$eval("#wsQuestions", (entry) => entry.max)) > 100);
  await press(page, "Escape");
  assert.deepEqual(page.problems, []);
});

// File, "Worksheet...": the box by keyboard, the sheet saltwise-cli prints
// for the same settings, ready to print or save, and a link that asks the
// class the sheet's questions.
test("a worksheet to print and its link for the class", async () => {
  const page = await openPage(browser, server.url);
  await page.focus("#mFileWorksheet");
  await press(page, "Enter");
  let shown = await readPage(page);
  assert.equal(shown.openDialog, "dlgWorksheet");
  const offered = await page.evaluate(() => ({
    questions: document.getElementById("wsQuestions").value,
    seed: Number(document.getElementById("wsSeed").value),
    title: document.getElementById("wsTitle").value,
  }));
  assert.equal(offered.questions, "20");
  assert.ok(offered.seed >= 0 && offered.seed <= 4294967295, String(offered.seed));
  assert.equal(offered.title, "Ionic compounds");

  const settings = { seed: 4242, mode: "formula", questions: 12, title: "Lesson <3> & salts" };
  await page.select("#wsMode", settings.mode);
  const retype = async (id, text) => {
    await page.focus(id);
    await page.keyboard.down("Control");
    await page.keyboard.press("a");
    await page.keyboard.up("Control");
    await page.keyboard.type(text);
  };
  // A seed the box does not take keeps it open.
  await retype("#wsSeed", "-1");
  await press(page, "Enter");
  assert.equal((await readPage(page)).openDialog, "dlgWorksheet");
  await retype("#wsSeed", String(settings.seed));
  await retype("#wsQuestions", String(settings.questions));
  await retype("#wsTitle", settings.title);
  await press(page, "Enter");
  await sheetShown(page);
  shown = await readPage(page);
  assert.equal(shown.openDialog, "dlgSheet");
  assert.equal(shown.dialogText, "12 questions, seed 4242");

  const expected = worksheetHtml(settings);
  const saved = await page.$eval("#sheetSave", async (a) => ({
    name: a.download, text: await (await fetch(a.href)).text(),
  }));
  assert.equal(saved.name, "worksheet-4242.html");
  assert.equal(saved.text, expected);
  const framed = await page.$eval("#sheetFrame", (frame) => ({
    srcdoc: frame.srcdoc, scripts: frame.contentDocument.scripts.length,
    title: frame.contentDocument.title,
  }));
  assert.equal(framed.srcdoc, expected);
  assert.equal(framed.scripts, 0);
  assert.equal(framed.title, settings.title);
  // Print... prints the frame (the printer's own box is not opened here).
  await page.$eval("#sheetFrame", (frame) => {
    frame.contentWindow.print = () => { document.body.dataset.printed = "sheet"; };
  });
  await page.focus("#sheetPrint");
  await press(page, "Enter");
  assert.equal(await page.$eval("body", (body) => body.dataset.printed), "sheet");

  const link = await page.$eval("#sheetLink", (a) => ({ href: a.href, text: a.textContent }));
  assert.equal(link.text, link.href);
  assert.ok(link.href.endsWith("#seed=4242&mode=formula&questions=12"), link.href);
  // Copy link: on the clipboard; selected where the browser keeps the
  // clipboard closed.
  await browser.defaultBrowserContext().overridePermissions(server.url,
    ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  const copyLink = async () => {
    await page.focus("#sheetCopy");
    await press(page, "Enter");
    return page.evaluate(() => ({
      said: document.getElementById("sheetCopied").textContent, selected: String(getSelection()),
    }));
  };
  assert.equal((await copyLink()).said, "Copied.");
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link.href);
  await page.evaluate(() => {
    navigator.clipboard.writeText = () => Promise.reject(new DOMException("denied", "NotAllowedError"));
  });
  assert.deepEqual(await copyLink(), { said: "Selected: copy it with Ctrl+C.", selected: link.href });
  await page.focus("#dlgSheet button[value=ok]");
  await press(page, "Enter");
  shown = await readPage(page);
  assert.equal(shown.openDialog, "");
  assert.equal(shown.focus, "mFileWorksheet");
  assert.equal(shown.caption, "Start");
  assert.deepEqual(page.problems, []);

  // The class follows the link: the sheet's questions, in its order.
  const learner = await openPage(browser, link.href);
  const sheetQuestions = worksheetQuestions(settings);
  assert.equal(sheetQuestions.length, 12);
  await press(learner, "Enter");
  for (const question of sheetQuestions) {
    assert.equal((await readPage(learner)).name, question);
    await typeAndEnter(learner, "");
    await press(learner, "Enter");
  }
  await learner.close();
  await page.close();
});

test("help and about", async () => {
  const page = await openPage(browser, server.url);
  await page.focus("#mHelpAbout");
  await press(page, "Enter");
  let shown = await readPage(page);
  assert.equal(shown.openDialog, "dlgInformation");
  assert.match(shown.dialogText, /^Mineral chemistry:\r?\nNomenclature of ionic compounds exercise generator\.\r?\n\r?\nVersion 1\.1/);
  await press(page, "Escape");
  assert.equal((await readPage(page)).focus, "mHelpAbout");
  await page.focus("#mHelpHelp");
  await press(page, "Enter");
  shown = await readPage(page);
  assert.equal(shown.openDialog, "dlgHelp");
  // Help is the page's own text, loaded when first opened, with no word of
  // the window's menus.
  await page.waitForFunction(() => document.getElementById("helpFrame").contentDocument?.readyState === "complete" &&
    document.getElementById("helpFrame").contentDocument.body?.textContent.includes("anions.txt"));
  const help = await page.$eval("#helpFrame", (frame) => frame.contentDocument.body.textContent);
  for (const word of ["Worksheet...", "Open catalogues...", "Menu", "Number of questions"]) assert.ok(help.includes(word), word);
  for (const word of [/File menu/, /Options menu/, /status bar/, /\bExit\b/, /File, /, /press Answer/]) assert.doesNotMatch(help, word);
  await press(page, "Escape");
  assert.equal((await readPage(page)).focus, "mHelpHelp");
});

test("a wrong setting in the link is named and the defaults are used", async () => {
  const page = await openPage(browser, `${server.url}#seed=abc&mode=name`);
  assert.match(await page.$eval("#addressError", (e) => e.textContent), /seed 'abc' is not a number/);
  assert.doesNotMatch(await page.$eval("#addressError", (e) => e.textContent), /--/);
  assert.equal((await readPage(page)).caption, "Start");
});

// A changed address in the same tab starts the exercise it names: at once
// when none is under way, after asking when one is; a worksheet's link
// followed in the tab asks the sheet's questions.
test("the page follows a changed address in the same tab", async () => {
  const first = drillQuestions({ seed: 1, mode: "name", questions: 20 });
  const second = drillQuestions({ seed: 2, mode: "formula", questions: 10 });
  const page = await openPage(browser, `${server.url}#seed=1&mode=name&questions=20`);
  const goTo = async (hash) => {
    await page.evaluate((h) => { location.hash = h; }, hash);
    await settle(page);
  };
  // Nothing asked yet: the new address applies without a question.
  await goTo("#seed=2&mode=formula&questions=10");
  let shown = await readPage(page);
  assert.equal(shown.openDialog, "");
  assert.equal(shown.caption, "Start");
  assert.equal(shown.focus, "btQuestion");
  await press(page, "Enter");
  assert.equal((await readPage(page)).name, second[0].question);
  await goTo("#seed=1&mode=name&questions=20");
  shown = await readPage(page);
  // Under way: the page asks; going on keeps the exercise and the address.
  assert.equal(shown.openDialog, "dlgFollow");
  await press(page, "Escape");
  shown = await readPage(page);
  assert.equal(shown.openDialog, "");
  assert.equal(shown.name, second[0].question);
  assert.equal(await page.evaluate(() => location.hash), "#seed=2&mode=formula&questions=10");
  // Leaving it starts the new address's exercise, the questions of its seed.
  await goTo("#seed=1&mode=name&questions=20");
  assert.equal((await readPage(page)).openDialog, "dlgFollow");
  await page.focus("#dlgFollow button[value=ok]");
  await press(page, "Enter");
  shown = await readPage(page);
  assert.equal(shown.caption, "Start");
  assert.equal(shown.formulaShown, true);
  assert.deepEqual(shown.score, ["", "", "", ""]);
  await press(page, "Enter");
  for (let i = 0; i < 3; ++i) {
    assert.equal((await readPage(page)).formula, first[i].question);
    await typeAndEnter(page, first[i].correct);
    assert.equal((await readPage(page)).evaluation, "This is correct.");
    await press(page, "Enter");
  }
  assert.equal(await page.$eval("#status", (e) => e.textContent), "Question 4 of 20");
  // A wrong address is named and the exercise goes on.
  await goTo("#seed=-4");
  shown = await readPage(page);
  assert.equal(shown.openDialog, "dlgFollow");
  await page.focus("#dlgFollow button[value=ok]");
  await press(page, "Enter");
  assert.match(await page.$eval("#addressError", (e) => e.textContent), /^This link's settings were not used: seed /);
  assert.equal((await readPage(page)).formula, first[3].question);

  // A worksheet's link, followed in this tab.
  const sheet = { seed: 777, mode: "formula", questions: 10 };
  await page.focus("#mFileWorksheet");
  await press(page, "Enter");
  await page.select("#wsMode", sheet.mode);
  await page.$eval("#wsSeed", (e, seed) => { e.value = seed; }, String(sheet.seed));
  await page.$eval("#wsQuestions", (e, n) => { e.value = n; }, String(sheet.questions));
  await page.focus("#dlgWorksheet button[value=ok]");
  await press(page, "Enter");
  await sheetShown(page);
  assert.equal((await readPage(page)).openDialog, "dlgSheet");
  await page.focus("#sheetLink");
  await press(page, "Enter");
  shown = await readPage(page);
  assert.equal(shown.openDialog, "dlgFollow");
  await page.focus("#dlgFollow button[value=ok]");
  await press(page, "Enter");
  shown = await readPage(page);
  assert.equal(shown.openDialog, "");
  assert.equal(await page.$eval("#addressError", (e) => e.hidden), true);
  assert.equal(shown.caption, "Start");
  await press(page, "Enter");
  for (const question of worksheetQuestions(sheet)) {
    assert.equal((await readPage(page)).name, question);
    await typeAndEnter(page, "");
    await press(page, "Enter");
  }
  assert.deepEqual(page.problems, []);
  await page.close();
});

// Formulas spelt for speech by the engine, and what a screen reader finds
// in the question, the correction, the hint and the review.
test("spoken forms of formulas for screen readers", async () => {
  const page = await openPage(browser, `${server.url}#seed=11&mode=name&questions=10`);
  const table = [
    ["Sr(NO\u2083)\u2082", "S r, open bracket, N O 3, close bracket, 2"],
    ["Sr(NO\u2082)\u2082", "S r, open bracket, N O 2, close bracket, 2"],
    ["Ba\u00b2\u207a", "B a, 2 plus"],
    ["(NH\u2084)\u2083PO\u2084", "open bracket, N H 4, close bracket, 3, P O 4"],
    ["sodium chloride", "sodium chloride"],
  ];
  for (const [formula, spoken] of table) {
    assert.equal(await page.evaluate((f) => window.saltwiseModule.spokenText(f), formula), spoken, formula);
  }
  const client = await page.createCDPSession();
  // What the accessibility tree holds as text under an element.
  const heard = async (id) => {
    const { root } = await client.send("DOM.getDocument");
    const { nodeId } = await client.send("DOM.querySelector", { nodeId: root.nodeId, selector: `#${id}` });
    const { nodes } = await client.send("Accessibility.getPartialAXTree", { nodeId, fetchRelatives: false });
    const { nodes: all } = await client.send("Accessibility.getFullAXTree");
    const byId = new Map(all.map((node) => [node.nodeId, node]));
    const texts = [];
    const walk = (node) => {
      if (!node) return;
      if (node.role?.value === "StaticText" && !node.ignored) texts.push(node.name?.value ?? "");
      for (const child of node.childIds ?? []) walk(byId.get(child));
    };
    walk(byId.get(nodes[0].nodeId));
    return texts.join("");
  };
  const expected = drillQuestions({ seed: 11, mode: "name", questions: 10 });
  await press(page, "Enter");
  const spokenQuestion = await page.evaluate((f) => window.saltwiseModule.spokenText(f), expected[0].question);
  assert.notEqual(spokenQuestion, expected[0].question);
  assert.equal(await heard("edFormula"), spokenQuestion);
  await typeAndEnter(page, "wrong");
  assert.equal(await heard("edEval"), `False! Correct is: ${expected[0].correct}`);
  const hint = await heard("laHint");
  assert.ok(hint.startsWith("Hint: ") && !/[\u2080-\u2089\u00b2\u00b3\u207a\u207b]/.test(hint), hint);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// A 360-pixel phone, and a desktop window at 200% zoom (the same CSS width
// as a 640-pixel screen at 100%): nothing wider than the screen.
for (const viewport of [
  { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { width: 640, height: 400, deviceScaleFactor: 2 },
]) {
  test(`the page at ${viewport.width} CSS pixels`, async () => {
    const page = await openPage(browser, `${server.url}#seed=3&mode=formula`, viewport);
    await press(page, "Enter");
    await typeAndEnter(page, "Xy2(AbCd3)4");
    const fits = async (what) => {
      const overflow = await page.evaluate(() => {
        const wide = [];
        for (const element of document.querySelectorAll("body *")) {
          const box = element.getBoundingClientRect();
          if (box.width > 0 && box.right > document.documentElement.clientWidth + 0.5) wide.push(element.id || element.tagName);
        }
        return { scroll: document.documentElement.scrollWidth, width: document.documentElement.clientWidth, wide };
      });
      assert.ok(overflow.scroll <= overflow.width, `${what}: ${JSON.stringify(overflow)}`);
      assert.deepEqual(overflow.wide, [], what);
    };
    await fits("the exercise");
    await page.screenshot({ path: path.join(pageDir, "..", `page-${viewport.width}px.png`), fullPage: true });
    // The worksheet's boxes, the long link included, fit as well.
    if (await page.$eval("#menuToggle", (b) => b.offsetWidth > 0)) await page.click("#menuToggle");
    await page.focus("#mFileWorksheet");
    await press(page, "Enter");
    await fits("the worksheet box");
    await page.focus("#dlgWorksheet button[value=ok]");
    await press(page, "Enter");
    await sheetShown(page);
    assert.equal((await readPage(page)).openDialog, "dlgSheet");
    await fits("the sheet's box");
    await page.screenshot({ path: path.join(pageDir, "..", `sheet-${viewport.width}px.png`) });
  });
}

// A 320x568 phone with its on-screen keyboard open, simulated as a viewport
// 260 pixels shorter (the keyboard's usual share of such a screen): the menu
// is folded, and the question, the answer box, its button, the evaluation,
// the hint and "Question n of N" are on the first screen.
test("a phone with its keyboard: the first screen and the tap targets", async () => {
  const keyboard = 260;
  const phone = { width: 320, height: 568 - keyboard, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  const page = await openPage(browser, `${server.url}#seed=8&mode=name`, phone);
  assert.equal(await page.$eval("#menu", (nav) => getComputedStyle(nav).display), "none");
  await press(page, "Enter");
  await typeAndEnter(page, "wrong");
  const outside = await page.evaluate(() => {
    const listed = ["edFormula", "edUName", "btQuestion", "edEval", "laHint", "status"];
    return listed.filter((id) => {
      const box = document.getElementById(id).getBoundingClientRect();
      return box.height === 0 || box.top < 0 || box.bottom > innerHeight || box.right > innerWidth;
    });
  });
  await page.screenshot({ path: path.join(pageDir, "..", "page-320px-keyboard.png") });
  assert.deepEqual(outside, [], "outside the first screen");
  assert.match(await page.$eval("#status", (e) => e.textContent), /^Question 1 of 20$/);
  for (const id of ["edUName", "edUFormula"]) {
    assert.deepEqual(await page.$eval(`#${id}`, (input) => ["autocomplete", "autocorrect", "autocapitalize", "spellcheck"]
      .map((name) => input.getAttribute(name))), ["off", "off", "none", "false"], id);
  }
  await page.screenshot({ path: path.join(pageDir, "..", "page-320px-keyboard.png") });

  // The Menu button unfolds the menu; an item chosen folds it again.
  await page.focus("#menuToggle");
  await press(page, "Enter");
  assert.equal(await page.$eval("#menuToggle", (b) => b.getAttribute("aria-expanded")), "true");
  await page.focus("#mOptionsQuestions");
  await press(page, "Enter");
  assert.equal((await readPage(page)).openDialog, "dlgQuestions");
  assert.equal(await page.$eval("#menu", (nav) => getComputedStyle(nav).display), "none");
  await press(page, "Escape");

  // Every tap target, on the page with its menu unfolded and in every box.
  await page.setViewport({ ...phone, height: 568 });
  const small = await page.evaluate(async () => {
    const found = [];
    const measure = (where) => {
      for (const element of document.querySelectorAll("button, input, select, a[href], textarea")) {
        const box = element.getBoundingClientRect();
        if (box.width === 0 && box.height === 0) continue;
        if (box.width < 44 || box.height < 44) found.push(`${where}: ${element.id || element.textContent} ${box.width.toFixed(0)}x${box.height.toFixed(0)}`);
      }
    };
    document.getElementById("menuToggle").click();
    measure("page");
    for (const dialog of document.querySelectorAll("dialog")) {
      for (const row of dialog.querySelectorAll("[hidden]")) row.hidden = false;
      dialog.showModal();
      measure(dialog.id);
      dialog.close();
    }
    return found;
  });
  assert.deepEqual(small, []);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// The web app manifest, linked from the page, as the browser reads it, with
// its icons at their stated sizes: the page can go on a home screen.
test("the web app manifest is linked and valid", async () => {
  const page = await openPage(browser, server.url);
  const client = await page.createCDPSession();
  const manifest = await client.send("Page.getAppManifest");
  assert.equal(manifest.url, `${server.url}manifest.webmanifest`);
  assert.deepEqual(manifest.errors, []);
  const data = JSON.parse(manifest.data);
  assert.equal(data.short_name, "Saltwise");
  assert.equal(data.display, "standalone");
  assert.equal(data.start_url, "./");
  const icons = await page.evaluate(async (list) => Promise.all(list.map(async (icon) => {
    const image = new Image();
    image.src = new URL(icon.src, location.href).href;
    await image.decode();
    return { sizes: icon.sizes, found: `${image.naturalWidth}x${image.naturalHeight}` };
  })), data.icons);
  assert.ok(icons.some((icon) => icon.found === "512x512"), JSON.stringify(icons));
  for (const icon of icons) assert.equal(icon.found, icon.sizes);
  await page.close();
});

test("works offline once loaded, and from a folder as file://", async () => {
  const page = await openPage(browser, server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForSelector("body[data-ready]");
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector("body[data-ready]");
  await press(page, "Enter");
  assert.notEqual((await readPage(page)).formula, "");
  // Judged offline too: the engine's second part comes from the kept files.
  await typeAndEnter(page, "no such compound");
  assert.match((await readPage(page)).evaluation, /^False! Correct is: \S/);
  await page.setOfflineMode(false);

  const local = await openPage(browser, `file://${pageDir}/index.html#seed=1`);
  await press(local, "Enter");
  assert.notEqual((await readPage(local)).formula, "");
  // The single-file engine holds the worksheet too: no other module is loaded.
  await local.focus("#mFileWorksheet");
  await press(local, "Enter");
  await local.focus("#dlgWorksheet button[value=ok]");
  await press(local, "Enter");
  await sheetShown(local);
  assert.equal((await readPage(local)).openDialog, "dlgSheet");
  assert.equal(await local.evaluate(() => document.querySelector("script[src='saltwise-tools.js']")), null);
  assert.deepEqual(local.problems, []);
});

// The engine in two parts: what a first question needs, and the rest (judging,
// hints, the end of an exercise, progress), fetched once the first question
// is shown. An answer given before it has come loads it at once; a page that
// cannot have it says so.
test("the engine's second part comes after the first question", async () => {
  const deferred = "saltwise.deferred.wasm";
  // A page whose requests for the second part are counted by kind, and
  // refused when refuse says so; in a context of its own and with no service
  // worker, which would answer them from its own fetches instead.
  const contexts = [];
  const visit = async (refuse) => {
    const context = await browser.createBrowserContext();
    contexts.push(context);
    const page = await context.newPage();
    page.problems = [];
    page.on("pageerror", (error) => page.problems.push(String(error)));
    page.asked = [];
    await page.setRequestInterception(true);
    page.on("request", (request) => {
      if (request.url().endsWith("/sw.js")) return request.abort();
      if (!request.url().endsWith(deferred)) return request.continue();
      page.asked.push(request.resourceType());
      return refuse(request.resourceType()) ? request.abort() : request.continue();
    });
    page.deferredArrived = new Promise((resolve) => page.on("requestfinished", (request) => {
      if (request.url().endsWith(deferred)) resolve();
    }));
    await page.goto(`${server.url}#seed=5&mode=name`);
    await page.waitForSelector("body[data-ready]");
    page.askedBeforeQuestion = [...page.asked];
    await press(page, "Enter");
    assert.notEqual((await readPage(page)).formula, "");
    return page;
  };

  // Fetched in the background after the first question, once.
  const fetched = await visit(() => false);
  assert.deepEqual(fetched.askedBeforeQuestion, []);
  await fetched.deferredArrived;
  await typeAndEnter(fetched, "no such compound");
  assert.match((await readPage(fetched)).evaluation, /^False! Correct is: \S/);
  assert.deepEqual(fetched.asked, ["fetch"]);
  assert.deepEqual(fetched.problems, []);

  // The background fetch refused: the answer loads the part itself.
  const atOnce = await visit((kind) => kind === "fetch");
  await typeAndEnter(atOnce, "no such compound");
  const judged = await readPage(atOnce);
  assert.match(judged.evaluation, /^False! Correct is: \S/);
  assert.notEqual(judged.hint, "");
  assert.ok(atOnce.asked.includes("xhr"), `requests: ${atOnce.asked}`);
  assert.deepEqual(atOnce.problems, []);

  // Not to be had at all: the learner is told, and no error is left unsaid.
  const missing = await visit(() => true);
  await typeAndEnter(missing, "no such compound");
  const told = await readPage(missing);
  assert.equal(told.openDialog, "dlgError");
  assert.equal(told.dialogText,
    "The page could not go on: saltwise.deferred.wasm could not be loaded. Check the connection and reload the page.");
  assert.deepEqual(missing.problems, []);
  for (const context of contexts) await context.close();
});

// Figures, printed and never asserted: what a first visit downloads, file by
// file, raw as a plain static server sends it and gzip-compressed as a
// compressing one would, and how long the first question takes from the
// address, beside a blank page's load in the same browser.
test("figures: download size and time to a first question", async () => {
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  // A fresh context each time: no service worker and no cache from before.
  const visit = async (address, ready) => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const client = await page.createCDPSession();
    await client.send("Network.enable");
    await client.send("Network.setCacheDisabled", { cacheDisabled: true });
    const urls = new Map();
    const sizes = new Map();
    client.on("Network.requestWillBeSent", (event) => urls.set(event.requestId, event.request.url));
    client.on("Network.loadingFinished", (event) => sizes.set(urls.get(event.requestId), event.encodedDataLength));
    const started = performance.now();
    await page.goto(address);
    await ready(page);
    const elapsed = performance.now() - started;
    // What came before the question was needed for it; what the page then
    // fetches in the background is counted apart.
    const first = new Map(sizes);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    await context.close();
    return { elapsed, first, later: [...sizes.keys()].filter((url) => !first.has(url)) };
  };
  // Watched for by the page's own changes rather than once a frame, so that
  // the watching adds as little as it can.
  const firstQuestion = async (page) => {
    await page.waitForFunction(() => document.body?.dataset.ready, { polling: "mutation" });
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("edFormula").textContent !== "",
      { polling: "mutation" });
  };
  const blank = `data:text/html,${encodeURIComponent("<!DOCTYPE html><title>blank</title><p>blank</p>")}`;
  const pageTimes = [];
  const blankTimes = [];
  // A blank page loads in a few tens of milliseconds, most of it the
  // browser's own work, and varies by half from one visit to the next: the
  // medians are of enough visits to settle.
  const visits = 11;
  let visited = null;
  for (let run = 0; run < visits; ++run) {
    blankTimes.push((await visit(blank, (page) => page.waitForSelector("p"))).elapsed);
    visited = await visit(server.url, firstQuestion);
    pageTimes.push(visited.elapsed);
  }
  const weigh = (urls) => {
    const files = urls.filter((url) => url.startsWith(server.url))
      .map((url) => new URL(url).pathname.slice(1) || "index.html");
    let raw = 0;
    let compressed = 0;
    const perFile = files.map((file) => {
      const bytes = readFileSync(path.join(pageDir, file));
      const packed = gzipSync(bytes, { level: 9 }).length;
      raw += bytes.length;
      compressed += packed;
      return `${file} ${(bytes.length / 1024).toFixed(1)} / ${(packed / 1024).toFixed(1)}`;
    });
    return `${(raw / 1024).toFixed(1)} KiB raw, ${(compressed / 1024).toFixed(1)} KiB gzip-compressed, in ${files.length} files (KiB raw / gzip: ${perFile.join(", ")})`;
  };
  const figures = [
    `first load ${weigh([...visited.first.keys()])}`,
    `fetched after the first question ${weigh(visited.later)}`,
    `time to a first question ${median(pageTimes).toFixed(0)} ms (address to question shown, one press of Start), a blank page ${median(blankTimes).toFixed(0)} ms: ${(median(pageTimes) / median(blankTimes)).toFixed(1)} times; medians of ${visits} visits in fresh contexts of one headless chromium`,
  ];
  for (const line of figures) console.log(`figure: ${line}`);
  // ctest shows no output of a test that passes: the figures also go to a file.
  if (process.env.SALTWISE_FIGURES_FILE) writeFileSync(process.env.SALTWISE_FIGURES_FILE, figures.join("\n") + "\n");
});

// Options, "Topics...": a checkbox per group by keyboard, OK only while each
// catalogue keeps one, the choice kept, and the exercise then asks what
// saltwise-cli drill --topics asks.
test("topics by keyboard: the groups chosen and balanced", async () => {
  const page = await openPage(browser, `${server.url}#seed=7&mode=name&questions=10`);
  const state = () => page.evaluate(() => ({
    labels: Array.from(document.querySelectorAll("#dlgTopics fieldset label"), (l) => l.textContent.trim()),
    checked: Array.from(document.querySelectorAll("#dlgTopics input[type=checkbox]"), (c) => c.checked),
    okDisabled: document.getElementById("topicsOk").disabled,
    neededShown: !document.getElementById("topicsNeeded").hidden,
  }));
  await page.focus("#mOptionsTopics");
  await press(page, "Enter");
  assert.equal((await readPage(page)).openDialog, "dlgTopics");
  const first = await state();
  assert.deepEqual(first.labels.map((l) => l.slice(0, 1)), ["H", "M", "T", "P", "A", "B"]);
  assert.match(first.labels[1], /^M +Metals with one charge$/);
  assert.deepEqual(first.checked, [true, true, true, true, true, true, false]);
  assert.equal(first.okDisabled, false);
  // H, M, T and P off: no positive group is left.
  for (const key of ["Space", "Tab", "Space", "Tab", "Space", "Tab", "Space"]) {
    await press(page, key);
  }
  const none = await state();
  assert.equal(none.okDisabled, true);
  assert.equal(none.neededShown, true);
  // P on again, past A and B to the balance, then OK.
  for (const key of ["Space", "Tab", "Tab", "Tab", "Space", "Tab"]) {
    await press(page, key);
  }
  assert.equal((await state()).okDisabled, false);
  await press(page, "Enter");
  assert.equal((await readPage(page)).openDialog, "");
  // Kept: the box opens again as it was left; Escape changes nothing.
  await page.focus("#mOptionsTopics");
  await press(page, "Enter");
  assert.deepEqual((await state()).checked, [false, false, false, true, true, true, true]);
  await press(page, "Escape");
  await page.focus("#btQuestion");
  await press(page, "Enter");
  const output = execFileSync(cli, ["drill", "--dir", dataDir, "--seed", "7", "--mode", "name",
    "--questions", "10", "--topics", "P/", "--balance"], { input: "\n".repeat(10), encoding: "utf8" });
  const firstAsked = output.match(/^What is the name of (.*)$/m)[1];
  assert.equal((await readPage(page)).formula, firstAsked);
  await page.close();
});
