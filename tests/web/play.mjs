// A new player on a phone, in Debian's chromium with touch: the Korean consent, stage 1-1 won by
// touch taps at the tiles' positions from the game's own dump (planned by scripts/plan_win.py), a
// reload that keeps the progress (the title offers 1-2, the coins kept), and a start with the network gone, served by
// the service worker. Every wait is on the game's state (Quenlode.dump()), with a cap. Screenshots
// of each step go to the output folder. See docs/web-app.md.
//
//   node tests/web/play.mjs [--site build-web/site] [--out DIR] [--port 8092]
import { execFileSync } from 'node:child_process';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { waitReady } from './lib/browser.mjs';
import { findObject, findText, boardTiles } from './lib/dump.mjs';
import { check, recordResponses, runOnPhone, shot as shotIn } from './lib/run.mjs';
import { ROOT } from './lib/site.mjs';

const { values: opts } = parseArgs({
  options: {
    site: { type: 'string', default: path.join(ROOT, 'build-web/site') },
    out: { type: 'string', default: path.join(ROOT, 'build-web/web-play') },
    port: { type: 'string', default: '0' }, // 0: any free port
  },
});
const outDir = path.resolve(opts.out);
const PLAN_WIN = path.join(ROOT, 'scripts/plan_win.py');
// Game seconds between taps, as plan_win.py assumes: a tile lands and a triple clears before the
// next tap, so the bar the game has is the bar the plan had.
const TAP_GAP = 1.3;
// The cap of each wait: the start-up chain alone takes some 8 s of game time on a slow machine.
const WAIT_MS = 60000;

const shot = (page, name) => shotIn(page, outDir, name);

const dump = (page) => page.evaluate(() => window.Quenlode.dump());

// Polls the game's dump until `test` holds; throws naming `what` (and the scene it saw) at the cap.
async function waitGame(page, what, test, timeoutMs = WAIT_MS, describe = (d) => `scene ${d?.rootScene}`) {
  const end = Date.now() + timeoutMs;
  let last = null;
  for (;;) {
    last = await dump(page);
    if (last && test(last)) return last;
    if (Date.now() > end) throw new Error(`waited ${timeoutMs} ms for ${what}; ${describe(last)}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

const active = (d, p) => findObject(d, p)?.activeInHierarchy === true;
const inactive = (d, p) => !active(d, p);

// Waits `seconds` of the game's own time (the dump's clock), whatever the machine's speed.
async function waitGameTime(page, seconds) {
  const start = (await dump(page)).time;
  await waitGame(page, `${seconds} s of game time`, (d) => d.time >= start + seconds);
}

// A real touch where the game reports the design point.
async function touch(page, x, y) {
  const p = await page.evaluate((dx, dy) => window.Quenlode.pagePoint(dx, dy), x, y);
  if (!p) throw new Error('the game gave no page point');
  await page.touchscreen.tap(p.x, p.y);
}

async function touchObject(page, objectPath) {
  const o = findObject(await dump(page), objectPath);
  if (!o || !o.activeInHierarchy) throw new Error(`${objectPath} is not there to tap`);
  const [x, y, w, h] = o.rect;
  await touch(page, x + w / 2, y + h / 2);
}

// The winning taps for the board in the dump, from plan_win.py: [[x, y], ...].
async function planWin(d) {
  const file = path.join(outDir, 'board.json');
  await writeFile(file, JSON.stringify(d));
  const lines = execFileSync('python3', [PLAN_WIN, file], { encoding: 'utf8' }).split('\n');
  return lines.filter((l) => l.startsWith('tap ')).map((l) => l.split(' ').slice(1).map(Number));
}

async function consent(page) {
  const AGREE = 'AgreePopup/AgreeKor';
  await waitGame(page, 'the Korean consent', (d) => active(d, AGREE));
  check(true, 'the Korean consent shows');
  await shot(page, '01-consent.png');
  await touchObject(page, `${AGREE}/ServiceAgreeBtn`);
  await waitGame(page, 'the service box ticked', (d) => active(d, `${AGREE}/ServiceAgreeBtn/BtnBg`));
  await touchObject(page, `${AGREE}/PolicyAgreeBtn`);
  const d = await waitGame(page, 'the play scene after the consent', (x) => x.rootScene === '02.PlayScene' &&
    active(x, 'TutorialPanel/Panel/TutorialFront/Tutorial_1'));
  check(findText(d, 'StageText') === '1-1', 'both boxes ticked by touch open stage 1-1', findText(d, 'StageText'));
  await shot(page, '02-stage-1-1.png');
}

async function winFirstStage(page) {
  await touchObject(page, 'TutorialPanel/Panel/TutorialFront/Tutorial_1/Buttons/CloseBtn');
  await waitGame(page, 'the tutorial closed', (d) => inactive(d, 'TutorialPanel'));
  await waitGameTime(page, 1);
  // Counts the game's calls of the page's save hook, each of which copies the folder to IndexedDB.
  await page.evaluate(() => {
    const saved = window.Quenlode.saved;
    window.savesSeen = 0;
    window.Quenlode.saved = () => { window.savesSeen++; saved(); };
  });
  // The page's sound output over a second and a half before the first tap: the play music (Ogg
  // Vorbis, decoded by the page's own mixer) must reach it.
  const probing = await page.evaluate(() => {
    const node = window.Module && Module.SDL2 && Module.SDL2.audio && Module.SDL2.audio.scriptProcessorNode;
    if (!node) return false;
    const fill = node.onaudioprocess;
    window.soundHeard = { sum: 0, count: 0 };
    node.onaudioprocess = function (e) {
      fill.call(this, e);
      const d = e.outputBuffer.getChannelData(0);
      for (let i = 0; i < d.length; i++) window.soundHeard.sum += d[i] * d[i];
      window.soundHeard.count += d.length;
    };
    return true;
  });
  await waitGameTime(page, 1.5);
  const heard = probing ? await page.evaluate(() => window.soundHeard) : { sum: 0, count: 0 };
  const rmsDb = heard.count ? 10 * Math.log10(heard.sum / heard.count) : -Infinity;
  check(rmsDb > -35, 'the play music reaches the page\'s sound output',
    probing ? `${rmsDb.toFixed(1)} dBFS RMS over ${(heard.count / 44100).toFixed(1)} s` : 'no SDL audio node');
  const board = await dump(page);
  const coinsBefore = findText(board, 'CoinTxt');
  const taps = await planWin(board);
  check(taps.length === boardTiles(board).length && taps.length > 0, `plan_win.py plans ${taps.length} taps`);
  let left = boardTiles(board).length;
  for (const [x, y] of taps) {
    await touch(page, x, y);
    left--;
    await waitGame(page, `the tile at ${x},${y} taken`, (d) => boardTiles(d).length === left || active(d, 'WinPanel'));
    await waitGameTime(page, TAP_GAP);
  }
  const won = await waitGame(page, 'the win panel', (d) => active(d, 'WinPanel/Panel/NextBtn'));
  const stars = ['StarL', 'StarM', 'StarR'].filter((s) => active(won, `WinPanel/Panel/ResultStars/${s}/StarFg`));
  check(stars.length === 3, '1-1 is won by touch with three stars', stars.join(' '));
  await shot(page, '03-win.png');
  await touchObject(page, 'WinPanel/Panel/NextBtn');
  const next = await waitGame(page, 'stage 1-2', (d) => inactive(d, 'WinPanel') && findText(d, 'StageText') === '1-2');
  const coins = findText(next, 'CoinTxt');
  check(coins !== undefined, '"Next" opens 1-2', `coins ${coinsBefore} before the win, ${coins} after`);
  const saves = await page.evaluate(() => window.savesSeen);
  check(saves > 0, 'the game asked the page to keep its saves', `${saves} times`);
  // The copy a save started, finished before the reload (a real page has the hidden page's copy).
  await page.evaluate(() => window.Quenlode.flush());
  await shot(page, '04-stage-1-2.png');
  return coins;
}

// Reloads and waits for the title, which must offer 1-2 and show the coins the game had; `offline` also wants
// every response from the service worker.
async function reloadKeeps(page, name, coins, { offline }) {
  const log = recordResponses(page);
  try {
    await page.reload({ waitUntil: 'load' });
    await waitReady(page, WAIT_MS);
    // The title fills in the stage and the coins after its first frames: waited for, so a
    // lost save shows as the title's own texts at the cap.
    const seen = (x) => `stage ${findText(x, 'OpenStage/StageText')}, coins ${findText(x, 'CoinTxt')}`;
    let d = null;
    try {
      d = await waitGame(page, `the title after the ${name}`, (x) => x.rootScene === '01.TitleScene' &&
        findText(x, 'OpenStage/StageText') === '1-2' && findText(x, 'CoinTxt') === coins, WAIT_MS, seen);
    } catch (e) {
      check(false, `after the ${name} the title offers 1-2 with ${coins} coins`, e.message);
    }
    if (d) {
      check(inactive(d, 'AgreePopup'), `after the ${name} the title offers 1-2 with ${coins} coins, no consent asked`,
        seen(d));
    }
  } finally {
    log.stop();
    await shot(page, `${offline ? '06' : '05'}-${name.replace(/ /g, '-')}.png`);
  }
  check(log.failed.length === 0, `the ${name}: no request failed`, log.failed.join(', '));
  if (offline) {
    const net = log.seen.filter((r) => !r.fromSW);
    check(net.length === 0 && log.seen.length > 0, `the ${name}: all ${log.seen.length} responses came from the service worker`,
      net.map((r) => r.url).join(', '));
  }
}

runOnPhone({ siteDir: opts.site, outDir, port: Number(opts.port) }, async ({ page, server }) => {
  await page.goto(`${server.url()}?arg=--country&arg=KR`, { waitUntil: 'load' });
  await waitReady(page, WAIT_MS);
  await consent(page);
  const coins = await winFirstStage(page);
  // The worker of the first visit must hold the build before the network goes.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: WAIT_MS });
  await reloadKeeps(page, 'reload', coins, { offline: false });
  await server.stop();
  await page.setOfflineMode(true);
  await reloadKeeps(page, 'offline reload', coins, { offline: true });
});
