// Drives Pixtor's web page in headless Chromium (puppeteer-core over the DevTools protocol) with
// real pointer and key events, and compares it with the native program on the headless host
// (tools/web_reference): the About window at the start, a drawing session's saved file, a file
// copied in through "Open files..." and loaded, and the files after a reload. Measures the start
// time, the idle CPU and a drawing stroke at 60 frames a second, and writes the README's
// screenshot.
//
//   node web_test.js URL REFERENCE_TOOL SCREENSHOT.png
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');
const puppeteer = require('puppeteer-core');

const [url, referenceTool, screenshotPath] = process.argv.slice(2);
const here = __dirname;
const W = 320;
const H = 200;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) ++failures;
}

// --- The native side ---

// Every file of a run lives under one temporary folder, removed at the end.
const workRoot = fs.mkdtempSync(path.join(os.tmpdir(), 'pixtor-web-test-'));
function tempDir(name) {
  return fs.mkdtempSync(path.join(workRoot, name + '-'));
}
// Runs the reference tool on a script (with lines put in front) in `dir`; returns the screen.
function reference(scriptLines, dir) {
  const script = path.join(dir, '..', path.basename(dir) + '.script');
  fs.writeFileSync(script, scriptLines.join('\n') + '\n');
  const out = path.join(dir, '..', path.basename(dir) + '.rgb');
  execFileSync(referenceTool, [script, dir, out], {stdio: 'inherit'});
  return fs.readFileSync(out);
}
function readScript(name) {
  return fs.readFileSync(path.join(here, name), 'utf8').split('\n')
      .filter((line) => line.trim() !== '' && !line.startsWith('#'));
}
// The places where the clocks of the title bars are: the pixels that differ between two native
// runs at different times, gathered into boxes and widened to the clock's frame.
function clockBoxes(scriptLines, setup) {
  const a = tempDir('clock-a');
  const b = tempDir('clock-b');
  setup(a);
  setup(b);
  const first = reference(scriptLines, a);
  const second = reference(['time 9 47'].concat(scriptLines), b);
  const boxes = [];
  for (let y = 0; y < H; ++y) {
    for (let x = 0; x < W; ++x) {
      const i = 3 * (y * W + x);
      if (first[i] === second[i] && first[i + 1] === second[i + 1] &&
          first[i + 2] === second[i + 2]) continue;
      let box = boxes.find((r) => x >= r.x0 - 8 && x <= r.x1 + 8 && y >= r.y0 - 8 && y <= r.y1 + 8);
      if (!box) boxes.push(box = {x0: x, y0: y, x1: x, y1: y});
      box.x0 = Math.min(box.x0, x); box.x1 = Math.max(box.x1, x);
      box.y0 = Math.min(box.y0, y); box.y1 = Math.max(box.y1, y);
    }
  }
  return {boxes: boxes.map((r) => ({x0: r.x0 - 3, y0: r.y0 - 3, x1: r.x1 + 3, y1: r.y1 + 3})),
          screen: first, dir: a};
}
function inBoxes(boxes, x, y) {
  return boxes.some((r) => x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1);
}

// --- The page ---

async function canvasPixels(page) {
  return Buffer.from(await page.evaluate(() => {
    const canvas = document.getElementById('pixtor-screen');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, 320, 200).data);
  }));
}
// The canvas against a native screen; returns the number of differing pixels outside `boxes`.
async function compareScreen(page, screen, boxes, name) {
  const rgba = await canvasPixels(page);
  let differ = 0;
  let masked = 0;
  for (let y = 0; y < H; ++y) {
    for (let x = 0; x < W; ++x) {
      const p = y * W + x;
      if (inBoxes(boxes, x, y)) { ++masked; continue; }
      if (rgba[4 * p] !== screen[3 * p] || rgba[4 * p + 1] !== screen[3 * p + 1] ||
          rgba[4 * p + 2] !== screen[3 * p + 2]) ++differ;
    }
  }
  check(differ === 0 && masked < 1200,
        `${name}: canvas equals the native screen (${differ} pixels differ, ` +
        `${boxes.length} clock box(es), ${masked} pixels left out)`);
  return differ;
}
// Waits until the program has taken every event and has waited idle a few times since.
async function settle(page) {
  for (let round = 0; round < 500; ++round) {
    if (await page.evaluate(() => typeof Module !== 'undefined' && Module.pxPendingEvents &&
                                  Module.pxPendingEvents() === 0)) break;
    await sleep(5);
  }
  const start = await page.evaluate(() => Module.pxIdleWaits());
  for (let round = 0; round < 500; ++round) {
    if (await page.evaluate((s) => Module.pxIdleWaits() >= s + 3 && Module.pxPendingEvents() === 0,
                            start)) return;
    await sleep(5);
  }
  throw new Error('the page did not become idle');
}
async function screenRect(page) {
  return page.evaluate(() => {
    const r = document.getElementById('pixtor-screen').getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
}
function pagePoint(rect, x, y) {
  return [rect.left + (x + 0.5) * rect.width / W, rect.top + (y + 0.5) * rect.height / H];
}
const kKeyNames = {Esc: 'Escape'};
// One step of a script, as real events: clicks are pressed and released at once, as the native
// script's clicks are one poll long.
async function step(page, line) {
  const rect = await screenRect(page);
  const words = line.trim().split(/\s+/);
  const verb = words[0];
  const n = words.slice(1).map(Number);
  if (verb === 'click' || verb === 'rclick') {
    const [px, py] = pagePoint(rect, n[0], n[1]);
    await page.mouse.move(px, py);
    await page.mouse.down({button: verb === 'click' ? 'left' : 'right'});
    await page.mouse.up({button: verb === 'click' ? 'left' : 'right'});
  } else if (verb === 'drag') {
    const [x1, y1] = pagePoint(rect, n[0], n[1]);
    const [x2, y2] = pagePoint(rect, n[2], n[3]);
    await page.mouse.move(x1, y1);
    await page.mouse.down();
    await sleep(50);
    for (let i = 1; i <= n[4]; ++i) {
      await page.mouse.move(x1 + (x2 - x1) * i / n[4], y1 + (y2 - y1) * i / n[4]);
      await sleep(17);
    }
    await sleep(50);
    await page.mouse.up();
  } else if (verb === 'key') {
    const count = words.length > 2 ? Number(words[2]) : 1;
    for (let i = 0; i < count; ++i) await page.keyboard.press(kKeyNames[words[1]] || words[1]);
  } else if (verb === 'text') {
    await page.keyboard.type(line.trim().slice(5));
  } else {
    throw new Error('not a step: ' + line);
  }
  await settle(page);
}
async function altX(page) {
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyX');
  await page.keyboard.up('Alt');
}
async function userFile(page, name) {
  return page.evaluate((n) => {
    try { return Array.from(FS.readFile('/home/pixtor/' + n)); } catch (e) { return null; }
  }, name);
}
async function storageSettled(page) {
  for (let round = 0; round < 400; ++round) {
    if (await page.evaluate(() => Module.pxStorageSettled())) return;
    await sleep(10);
  }
  throw new Error('the directory was not saved in the browser\'s storage');
}
async function idleCpu(page, seconds) {
  const client = await page.createCDPSession();
  await client.send('Performance.enable');
  const metric = async () => {
    const {metrics} = await client.send('Performance.getMetrics');
    const get = (name) => metrics.find((m) => m.name === name).value;
    return {task: get('TaskDuration'), time: get('Timestamp')};
  };
  const a = await metric();
  await sleep(seconds * 1000);
  const b = await metric();
  await client.detach();
  return 100 * (b.task - a.task) / (b.time - a.time);
}

async function main() {
  const profile = tempDir('profile');
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--user-data-dir=' + profile, '--window-size=1000,720'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                          headless: true, pipe: true, args,
                                          userDataDir: profile,
                                          defaultViewport: {width: 1000, height: 720}});
  const figures = {};
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => { console.log('page error: ' + e.message); ++failures; });

    // The start: the About window, as the native program shows it.
    const about = clockBoxes([], () => {});
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.pxIdleWaits &&
                                      Module.pxIdleWaits() > 0, {timeout: 20000});
    await settle(page);
    await compareScreen(page, about.screen, about.boxes, 'start');
    const presents = await page.evaluate(() => Module.pxPresentTimes());
    figures.startToAboutMs = presents[presents.length - 1];
    figures.idleCpuPercent = await idleCpu(page, 5);
    check(figures.idleCpuPercent <= 1, `idle page: ${figures.idleCpuPercent.toFixed(2)} % of a core`);

    // A drawing session with real events, then its file against the native one.
    const drawScript = readScript('draw.script');
    const native = clockBoxes(drawScript, () => {});
    for (const line of drawScript) await step(page, line);
    await compareScreen(page, native.screen, native.boxes, 'after the drawing session');
    const expected = fs.readFileSync(path.join(native.dir, 'web.blk'));
    const saved = await userFile(page, 'web.blk');
    check(saved !== null && Buffer.from(saved).equals(expected),
          `the saved web.blk equals the native program's (${saved ? saved.length : 'no'} bytes)`);

    // Quitting: the line on the page, and kelvo.ini written.
    await step(page, 'key Esc');
    await altX(page);
    await page.waitForFunction(() => document.body.classList.contains('pixtor-ended'),
                               {timeout: 10000});
    const ended = await page.evaluate(() => document.getElementById('pixtor-status').textContent);
    check(/has ended.*Reload/.test(ended), 'the page says Pixtor has ended: ' + ended);
    await storageSettled(page);
    const ini = await userFile(page, 'kelvo.ini');
    const nativeIni = fs.readFileSync(path.join(native.dir, 'kelvo.ini'));
    check(ini !== null && Buffer.from(ini).equals(nativeIni),
          'kelvo.ini equals the native program\'s after the same session');

    // A reload keeps the files.
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.pxIdleWaits &&
                                      Module.pxIdleWaits() > 0, {timeout: 20000});
    await settle(page);
    const reloadPresents = await page.evaluate(() => Module.pxPresentTimes());
    figures.reloadToAboutMs = reloadPresents[reloadPresents.length - 1];
    const savedAgain = await userFile(page, 'web.blk');
    const iniAgain = await userFile(page, 'kelvo.ini');
    check(savedAgain !== null && Buffer.from(savedAgain).equals(expected),
          'web.blk is still there after a reload');
    check(iniAgain !== null && Buffer.from(iniAgain).equals(Buffer.from(ini || [])),
          'kelvo.ini is still there after a reload');

    // "Download...": a file of the directory saved to the computer.
    const downloads = tempDir('downloads');
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    await page.click('#pixtor-download');
    await page.evaluate(() => {
      const button = Array.from(document.querySelectorAll('#pixtor-downloads button'))
                         .find((b) => b.textContent === 'web.blk');
      if (button) button.click();
    });
    const downloaded = path.join(downloads, 'web.blk');
    for (let round = 0; round < 300 && !fs.existsSync(downloaded); ++round) await sleep(10);
    await sleep(100);
    check(fs.existsSync(downloaded) && fs.readFileSync(downloaded).equals(expected),
          '"Download..." saves web.blk to the computer as it is');
    await cdp.detach();

    // "Open files...": a picture from the computer, loaded in the File window.
    const outside = tempDir('outside');
    const opened = path.join(outside, 'opened.blk');
    fs.writeFileSync(opened, expected);
    const loadScript = readScript('load.script');
    const loadNative = clockBoxes(loadScript, (dir) => {
      fs.writeFileSync(path.join(dir, 'opened.blk'), expected);
      fs.copyFileSync(path.join(native.dir, 'kelvo.ini'), path.join(dir, 'kelvo.ini'));
    });
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#pixtor-open')]);
    await chooser.accept([opened]);
    await page.waitForFunction(() => FS.analyzePath('/home/pixtor/opened.blk').exists,
                               {timeout: 5000});
    // A file dropped onto the page lands in the directory too. The drop is dispatched in the
    // page (DevTools cannot drop a file from the computer onto a headless page); what it checks is
    // the page's handling of the dropped file.
    const droppedOk = await page.evaluate(async (bytes) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(bytes)], 'dropped.blk'));
      document.body.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true,
                                                         cancelable: true}));
      for (let round = 0; round < 200; ++round) {
        if (FS.analyzePath('/home/pixtor/dropped.blk').exists) break;
        await new Promise((resolve) => setTimeout(resolve, 10));
      }
      const got = FS.readFile('/home/pixtor/dropped.blk');
      return got.length === bytes.length && got.every((b, i) => b === bytes[i]);
    }, Array.from(expected));
    check(droppedOk, 'a file dropped onto the page is copied into the directory');

    // The keys go to the screen again by themselves after the bar's button was used.
    for (const line of loadScript) await step(page, line);
    await compareScreen(page, loadNative.screen, loadNative.boxes, 'the opened file in the Editor');

    // A held-button stroke at 60 moves a second with "Draw": frames shown while it lasts.
    const rect = await screenRect(page);
    await step(page, 'click 15 138');
    const before = await page.evaluate(() => Module.pxPresentTimes().length);
    const t0 = await page.evaluate(() => performance.now());
    let [sx, sy] = pagePoint(rect, 20, 20);
    await page.mouse.move(sx, sy);
    await page.mouse.down();
    const moves = 120;
    const points = [];
    const start = Date.now();
    for (let i = 0; i <= moves; ++i) {
      const point = [20 + Math.round(280 * i / moves), 100 + Math.round(80 * Math.sin(i / 10))];
      points.push(point);
      [sx, sy] = pagePoint(rect, point[0], point[1]);
      await page.mouse.move(sx, sy);
      // Moves at 60 a second, by the clock rather than after each move's round trip.
      await sleep(Math.max(0, start + (i + 1) * 1000 / 60 - Date.now()));
    }
    const t1 = await page.evaluate(() => performance.now());
    await page.mouse.up();
    const during = await page.evaluate((b) => Module.pxPresentTimes().length - b, before);
    figures.strokeMovesPerSecond = 1000 * (moves + 1) / (t1 - t0);
    figures.strokeFramesPerSecond = 1000 * during / (t1 - t0);
    // Every move changes the picture, so a host that keeps up shows about one frame per move,
    // up to the 60 frames a second it presents at most.
    const wanted = Math.min(60, figures.strokeMovesPerSecond);
    check(figures.strokeFramesPerSecond >= 0.85 * wanted,
          `a held-button stroke: ${figures.strokeFramesPerSecond.toFixed(1)} frames a second ` +
          `for ${figures.strokeMovesPerSecond.toFixed(1)} moves a second`);
    // The pointer off the stroke, which it would cover where it was released.
    await page.mouse.move(...pagePoint(rect, 310, 5));
    await settle(page);
    // "Draw" leaves a point at every position the program sees: each move's place is drawn.
    const stroke = await canvasPixels(page);
    const drawn = points.filter(([x, y]) => stroke[4 * (y * W + x) + 1] > 128).length;
    check(drawn === points.length, `the stroke drew ${drawn} of its ${points.length} positions`);
    await step(page, 'rclick 240 60');
    if (screenshotPath) await page.screenshot({path: screenshotPath});
    await settle(page);
  } finally {
    await browser.close();
    fs.rmSync(workRoot, {recursive: true, force: true});
  }
  console.log('figures: ' + JSON.stringify(figures));
  if (failures > 0) {
    console.log(`${failures} web check(s) failed`);
    process.exit(1);
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
