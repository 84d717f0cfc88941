// What the first visit of the web app costs on the emulated phone, over N fresh profiles:
// bytes transferred, time from the page's start to the game's first frame, JS heap and the
// memory of the tab's renderer. Prints min / median / max of each.
//
//   node tests/web/measure.mjs --stub [--runs 5]
//   node tests/web/measure.mjs [--site build-web/site] [--runs 5] [--settle 3]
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
  },
});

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

async function measureOnce(url, server) {
  const { browser, page, close } = await launchPhone();
  try {
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    let pageBytes = 0;
    cdp.on('Network.loadingFinished', (e) => { pageBytes += e.encodedDataLength; });
    server.resetCounts();
    await page.goto(url, { waitUntil: 'load' });
    await waitReady(page);
    const firstFrameMs = await page.evaluate(() => {
      const mark = performance.getEntriesByName('quenlode-first-frame')[0];
      const paint = performance.getEntriesByName('first-contentful-paint')[0];
      return mark ? mark.startTime : paint ? paint.startTime : NaN;
    });
    // Let the worker's install finish, so the server's count holds the whole first visit.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 }).catch(() => {});
    await new Promise((r) => setTimeout(r, Number(opts.settle) * 1000));
    const metrics = await page.metrics();
    const pids = await rendererPids(browser.process().pid);
    let pss = 0;
    for (const pid of pids) pss += await pssKb(pid).catch(() => 0);
    return {
      'page bytes (CDP encodedDataLength)': pageBytes,
      'server bytes sent (page + worker)': server.bytesSent,
      'start to first frame, ms': firstFrameMs,
      'JS heap used, MB': metrics.JSHeapUsedSize / 1e6,
      [`renderer PSS, MB (${pids.length} process${pids.length === 1 ? '' : 'es'})`]: pss / 1024,
    };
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
  const server = new SiteServer(site.dir);
  await server.start();
  const rows = {};
  try {
    for (let i = 0; i < runs; ++i) {
      const r = await measureOnce(server.url(), server);
      for (const [k, v] of Object.entries(r)) (rows[k] ||= []).push(v);
      console.log(`run ${i + 1}: ${Object.entries(r).map(([k, v]) => `${k} ${Number.isInteger(v) ? v : v.toFixed(1)}`).join('; ')}`);
    }
  } finally {
    await server.stop();
  }
  console.log(`\nbuild ${site.version}, ${runs} first visits on a 390 x 844 phone at 3x:`);
  for (const [k, v] of Object.entries(rows)) console.log(`  ${k.padEnd(44)} ${summary(v)}`);
}

main().catch((e) => {
  console.error(e.stack || String(e));
  process.exit(1);
});
