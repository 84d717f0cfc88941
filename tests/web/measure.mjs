// What the first visit of the web app costs on the emulated phone, over N fresh profiles:
// bytes transferred, time from the page's start to the game's first frame, JS heap and the
// memory of the tab's renderer. Prints min / median / max of each.
//
//   node tests/web/measure.mjs --stub [--runs 5]
//   node tests/web/measure.mjs [--site build-web/site] [--runs 5] [--settle 3] [--gzip] [--port N]
//                              [--query '?arg=...'] [--tap X,Y] [--idle 10]
// --gzip serves gzipped files, as static hosts do. With the real game, the game's own log lines
// ("first frame drawn", "first game scene") time the first frame and the first playable board;
// --tap touches that CSS point once the board is up and times the first changed frame (the
// compositor's frames, as a screencast sees them); then the renderer's CPU is read over --idle
// seconds of a still screen.
import { readFile, readdir } from 'node:fs/promises';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { launchPhone, waitReady } from './lib/browser.mjs';
import { SiteServer } from './lib/server.mjs';
import { ROOT, prepareSite } from './lib/site.mjs';

const { values: opts } = parseArgs({
  options: {
    stub: { type: 'boolean', default: false },
    site: { type: 'string', default: path.join(ROOT, 'build-web/site') },
    out: { type: 'string', default: path.join(ROOT, 'build-web/web-measure') },
    runs: { type: 'string', default: '5' },
    settle: { type: 'string', default: '3' }, // seconds after the first frame before memory is read
    gzip: { type: 'boolean', default: false },
    port: { type: 'string', default: '0' },
    query: { type: 'string', default: '' },
    tap: { type: 'string', default: '' }, // CSS pixels, e.g. 195,567
    idle: { type: 'string', default: '10' }, // seconds of CPU reading on the still screen
  },
});

// The game's log lines that time its start (src/app/game_app.cpp), and their keys below.
const GAME_LINES = { firstFrame: /first frame drawn/, board: /first game scene/ };

// User + system CPU time of a process in clock ticks (100 a second on Linux).
async function cpuTicks(pid) {
  const stat = await readFile(`/proc/${pid}/stat`, 'utf8');
  const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return Number(f[11]) + Number(f[12]);
}

// Put into the page before its scripts: after each animation frame in which the game drew,
// reads the pixels of a small box of the canvas (the drawing is still there within that task) and,
// once armed, notes when the box differs from how it was when the touch began. The box keeps
// the background's moving shapes out of the comparison.
function installChangeProbe() {
  const probe = (window.__quenlodeProbe = { gl: null, drew: false, box: null, before: null, touchedAt: 0, changedAt: 0 });
  const wrapDraw = (proto) => {
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = proto[name];
      proto[name] = function (...args) { probe.drew = true; probe.gl = this; return draw.apply(this, args); };
    }
  };
  if (window.WebGLRenderingContext) wrapDraw(WebGLRenderingContext.prototype);
  if (window.WebGL2RenderingContext) wrapDraw(WebGL2RenderingContext.prototype);
  const read = () => {
    const { gl, box } = probe;
    const px = new Uint8Array(box.w * box.h * 4);
    gl.readPixels(box.x, box.y, box.w, box.h, gl.RGBA, gl.UNSIGNED_BYTE, px);
    return px;
  };
  const same = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((t) => {
    probe.drew = false;
    cb(t);
    if (!probe.box || !probe.drew || probe.changedAt) return;
    const px = read();
    if (!probe.touchedAt) probe.before = px;
    else if (probe.before && !same(px, probe.before)) probe.changedAt = performance.now();
  });
  window.addEventListener('touchstart', () => { if (probe.box) probe.touchedAt = performance.now(); }, { capture: true, passive: true });
}

// Touches the page at CSS point (x, y) and resolves the milliseconds from the touch reaching
// the page to the end of the first frame that draws a change in a 60 x 60 box around it.
async function tapToChangedFrame(page, cdp, x, y) {
  await page.evaluate((cx, cy) => {
    const probe = window.__quenlodeProbe;
    const canvas = document.querySelector('canvas');
    const r = canvas.getBoundingClientRect();
    const sx = canvas.width / r.width, sy = canvas.height / r.height;
    const w = Math.round(60 * sx), h = Math.round(60 * sy);
    // readPixels counts rows from the bottom.
    probe.box = { x: Math.round((cx - r.left) * sx - w / 2), y: Math.round(canvas.height - (cy - r.top) * sy - h / 2), w, h };
    probe.before = null;
  }, x, y);
  // A frame the game draws in the meantime (the background moves) gives the picture before.
  await page.waitForFunction(() => window.__quenlodeProbe.before !== null, { timeout: 5000 }).catch(() => {});
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForFunction(() => window.__quenlodeProbe.changedAt > 0, { timeout: 5000 }).catch(() => {});
  return page.evaluate(() => {
    const p = window.__quenlodeProbe;
    p.box = null;
    return p.changedAt && p.touchedAt ? p.changedAt - p.touchedAt : NaN;
  });
}

// How many new pictures the compositor makes over ms on a screen that should stay still.
async function changedFrames(cdp, ms) {
  let last = null;
  let changes = -1; // the first frame is the picture already on screen
  const onFrame = (f) => {
    cdp.send('Page.screencastFrameAck', { sessionId: f.sessionId }).catch(() => {});
    if (f.data !== last) ++changes;
    last = f.data;
  };
  cdp.on('Page.screencastFrame', onFrame);
  await cdp.send('Page.startScreencast', { format: 'png', maxWidth: 390, maxHeight: 844 });
  await new Promise((r) => setTimeout(r, ms));
  await cdp.send('Page.stopScreencast');
  cdp.off('Page.screencastFrame', onFrame);
  return Math.max(0, changes);
}

// Proportional set size of one process in kB, from the kernel's summary of its mappings.
async function pssKb(pid) {
  const text = await readFile(`/proc/${pid}/smaps_rollup`, 'utf8');
  return Number(/^Pss:\s+(\d+) kB/m.exec(text)[1]);
}

// The renderer processes of web pages that descend from the browser: with no spare renderer
// and one tab (lib/browser.mjs) that is the tab's one, which runs its service worker too.
async function rendererPids(browserPid) {
  const parent = new Map();
  const renderers = [];
  for (const name of await readdir('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = await readFile(`/proc/${name}/stat`, 'utf8');
      parent.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
      const cmd = await readFile(`/proc/${name}/cmdline`, 'utf8');
      // The browser's own pages (the omnibox popup) and extensions have renderers of their own.
      const own = cmd.includes('--top-chrome-webui') || cmd.includes('--extension-process');
      if (cmd.includes('--type=renderer') && !own) renderers.push(Number(name));
    } catch {
      /* the process ended while we looked */
    }
  }
  const descends = (pid) => {
    for (let p = pid; p > 1; p = parent.get(p)) if (p === browserPid) return true;
    return false;
  };
  return renderers.filter(descends);
}

async function measureOnce(url, server, shot) {
  const { browser, page, close } = await launchPhone();
  try {
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Runtime.enable');
    let pageBytes = 0;
    cdp.on('Network.loadingFinished', (e) => { pageBytes += e.encodedDataLength; });
    const gameLineAt = {}; // key of GAME_LINES -> the line's wall-clock time, ms
    const gameLines = new Promise((resolve) => {
      cdp.on('Runtime.consoleAPICalled', (e) => {
        const text = e.args.map((a) => a.value ?? '').join(' ');
        for (const [key, re] of Object.entries(GAME_LINES)) if (re.test(text) && !gameLineAt[key]) gameLineAt[key] = e.timestamp;
        if (Object.keys(gameLineAt).length === Object.keys(GAME_LINES).length) resolve();
      });
    });
    if (opts.tap) await page.evaluateOnNewDocument(installChangeProbe);
    server.resetCounts();
    await page.goto(url, { waitUntil: 'load' });
    // The page's ready hook when it has one; the game's own log lines otherwise.
    const hasReady = await page.evaluate(() => Boolean(window.Quenlode && window.Quenlode.ready));
    if (hasReady) await waitReady(page);
    else await Promise.race([gameLines, new Promise((_, no) => setTimeout(() => no(new Error('no game log lines after 60 s')), 60000))]);
    const origin = await page.evaluate(() => performance.timeOrigin);
    // The page's mark, else the game's line, else the first contentful paint.
    const [markMs, paintMs] = await page.evaluate(() => {
      const mark = performance.getEntriesByName('quenlode-first-frame')[0];
      const paint = performance.getEntriesByName('first-contentful-paint')[0];
      return [mark ? mark.startTime : NaN, paint ? paint.startTime : NaN];
    });
    const lineMs = gameLineAt.firstFrame ? gameLineAt.firstFrame - origin : NaN;
    const r = {
      'page bytes (CDP encodedDataLength)': 0,
      'server bytes sent (page + worker)': 0,
      'start to first frame, ms': !Number.isNaN(markMs) ? markMs : !Number.isNaN(lineMs) ? lineMs : paintMs,
    };
    if (gameLineAt.board) r['start to the playable board, ms'] = gameLineAt.board - origin;
    // Let the worker's install finish, so the server's count holds the whole first visit.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 }).catch(() => {});
    await new Promise((res) => setTimeout(res, Number(opts.settle) * 1000));
    r['page bytes (CDP encodedDataLength)'] = pageBytes;
    r['server bytes sent (page + worker)'] = server.bytesSent;
    if (opts.tap) {
      const [x, y] = opts.tap.split(',').map(Number);
      r['tap to the first changed frame, ms'] = await tapToChangedFrame(page, cdp, x, y);
      await new Promise((res) => setTimeout(res, 2000)); // what the tap started comes to rest
    }
    if (shot) await page.screenshot({ path: shot });
    const pids = await rendererPids(browser.process().pid);
    const idleS = Number(opts.idle);
    if (idleS > 0) {
      const before = await Promise.all(pids.map(cpuTicks));
      await new Promise((res) => setTimeout(res, idleS * 1000));
      const after = await Promise.all(pids.map(cpuTicks));
      const ticks = after.reduce((a, t, i) => a + t - before[i], 0);
      r['idle CPU of the renderer, % of a core'] = ticks / idleS; // 100 ticks a second
      r['changed frames in the next 3 s'] = await changedFrames(cdp, 3000);
    }
    const metrics = await page.metrics();
    let pss = 0;
    for (const pid of pids) pss += await pssKb(pid).catch(() => 0);
    r['JS heap used, MB'] = metrics.JSHeapUsedSize / 1e6;
    r[`renderer PSS, MB (${pids.length} process${pids.length === 1 ? '' : 'es'})`] = pss / 1024;
    return r;
  } finally {
    await close();
  }
}

function summary(values) {
  const v = [...values].sort((a, b) => a - b);
  const mid = v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
  const f = (x) => (Number.isInteger(x) ? String(x) : x.toFixed(1));
  return `min ${f(v[0])}  median ${f(mid)}  max ${f(v[v.length - 1])}`;
}

async function main() {
  const runs = Number(opts.runs);
  if (!Number.isInteger(runs) || runs < 1) throw new Error('--runs wants a whole number from 1');
  const site = await prepareSite({ stub: opts.stub, siteDir: opts.site, outDir: path.resolve(opts.out) });
  const server = new SiteServer(site.dir, { gzip: opts.gzip });
  server.port = Number(opts.port);
  await server.start();
  const rows = {};
  try {
    for (let i = 0; i < runs; ++i) {
      const r = await measureOnce(server.url() + opts.query, server, i === 0 ? path.resolve(opts.out, 'still.png') : '');
      for (const [k, v] of Object.entries(r)) (rows[k] ||= []).push(v);
      console.log(`run ${i + 1}: ${Object.entries(r).map(([k, v]) => `${k} ${Number.isInteger(v) ? v : v.toFixed(1)}`).join('; ')}`);
    }
  } finally {
    await server.stop();
  }
  console.log(`\nbuild ${site.version}, ${runs} first visits on a 390 x 844 phone at 3x${opts.gzip ? ', gzipped' : ''}:`);
  for (const [k, v] of Object.entries(rows)) console.log(`  ${k.padEnd(44)} ${summary(v)}`);
}

main().catch((e) => {
  console.error(e.stack || String(e));
  process.exit(1);
});
