// The web app on a phone, in Debian's chromium: first visit, install readiness, touch taps, a
// script through the game's driver, a reload, a reload with the network gone (served by the
// service worker alone) and a new build replacing the old one. Screenshots go to the output
// folder. See docs/web-app.md.
//
//   node tests/web/run.mjs --stub                 the stand-in site of tests/web/stub
//   node tests/web/run.mjs [--site build-web/site] [--out DIR] [--tap X,Y ...] [--script FILE] [--port N]
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { waitReady } from './lib/browser.mjs';
import { check, recordResponses, runOnPhone, shot as shotIn } from './lib/run.mjs';
import { ROOT, makeSite, writeStubBuild } from './lib/site.mjs';

const { values: opts } = parseArgs({
  options: {
    stub: { type: 'boolean', default: false },
    site: { type: 'string', default: path.join(ROOT, 'build-web/site') },
    out: { type: 'string' },
    tap: { type: 'string', multiple: true }, // design pixels "X,Y" (720 x 1280 area)
    script: { type: 'string' }, // a scripted-driver script run through Quenlode.runScript
    port: { type: 'string', default: '0' }, // 0: any free port
  },
});
const outDir = path.resolve(opts.out || path.join(ROOT, opts.stub ? 'build-web/web-test-stub' : 'build-web/web-test'));
const taps = (opts.tap || ['360,640']).map((t) => t.split(',').map(Number));

const shot = (page, name) => shotIn(page, outDir, name);

async function cacheNames(page) {
  return page.evaluate(() => caches.keys());
}

async function reloadAndCheck(page, name, { allFromWorker }) {
  const log = recordResponses(page);
  let started = true;
  try {
    await page.reload({ waitUntil: 'load' });
    await waitReady(page, 30000);
  } catch (e) {
    started = check(false, `${name}: the game started`, e.message);
  }
  log.stop();
  await shot(page, name);
  check(log.failed.length === 0, `${name}: no request failed`, log.failed.join(', '));
  if (!started) throw new Error(`${name}: the game did not start`);
  const bad = log.seen.filter((r) => r.status !== 200);
  check(bad.length === 0, `${name}: every response is 200`, bad.map((r) => `${r.url} ${r.status}`).join(', '));
  if (allFromWorker) {
    const net = log.seen.filter((r) => !r.fromSW);
    check(net.length === 0 && log.seen.length > 0, `${name}: all ${log.seen.length} responses came from the service worker`,
      net.map((r) => r.url).join(', '));
  }
}

async function checkInstallable(page, version) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  // clients.claim() in the worker's activate hands it this page; wait for that.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
  check(true, 'the service worker controls the page of the first visit');
  const cdp = await page.createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  check(manifest.errors.length === 0, 'chromium reads the manifest without errors',
    JSON.stringify(manifest.errors));
  const parsed = JSON.parse(manifest.data || '{}');
  check(parsed.name === 'Quenlode' && parsed.display === 'standalone' && parsed.orientation === 'portrait',
    'the manifest names the app, standalone and portrait');
  const installability = await cdp.send('Page.getInstallabilityErrors');
  check(installability.installabilityErrors.length === 0, 'chromium finds the app installable',
    JSON.stringify(installability.installabilityErrors));
  const names = await cacheNames(page);
  check(names.length === 1 && names[0] === `quenlode-${version}`, `the cache is this build's (quenlode-${version})`,
    JSON.stringify(names));
  await cdp.detach();
}

async function checkTaps(page) {
  const before = (await page.evaluate(() => window.Quenlode.dump())).taps?.length ?? 0;
  for (const [x, y] of taps) {
    const p = await page.evaluate((dx, dy) => window.Quenlode.pagePoint(dx, dy), x, y);
    await page.touchscreen.tap(p.x, p.y);
    console.log(`     tapped design (${x}, ${y}) at page (${p.x.toFixed(1)}, ${p.y.toFixed(1)})`);
  }
  const dump = await page.evaluate(() => window.Quenlode.dump());
  if (opts.stub) {
    const touches = dump.taps.slice(before).filter((t) => t.via === 'touch');
    const near = touches.every((t, i) => Math.abs(t.x - taps[i][0]) <= 1 && Math.abs(t.y - taps[i][1]) <= 1);
    check(touches.length === taps.length && near, 'each touch tap reached the game at its design point',
      JSON.stringify(touches));
  } else {
    check(typeof dump === 'object' && dump !== null && 'rootScene' in dump, 'the game dumps its scene tree after the taps',
      `root scene ${dump?.rootScene}`);
  }
  await shot(page, '02-after-tap.png');
}

async function checkScripts(page) {
  const run = (text) => page.evaluate((t) => window.Quenlode.runScript(t), text);
  if (opts.script) {
    // The game's own page has no runScript: the driver's waits would hold the browser's frame.
    const has = await page.evaluate(() => typeof window.Quenlode.runScript === 'function');
    if (!check(has, 'the page runs scripts (only the stub does; see tests/web/play.mjs)')) return;
    const result = await run(await readFile(opts.script, 'utf8'));
    check(result.ok, `the script ${opts.script} passes in the page`, result.output);
  }
  if (opts.stub) {
    const pass = await run('tap 180 460\nframes 1\nexpect-scene StubScene\n');
    check(pass.ok, 'a passing script reports ok', pass.output);
    const fail = await run('expect-scene 02.PlayScene\n');
    check(!fail.ok && /^script line 1: /.test(fail.output), 'a failing script reports its line', fail.output);
  }
}

// Asks the registration for the worker on the server now and waits for the new worker, if any,
// to be installed and active ("activated") or thrown away ("redundant").
async function updateAndSettle(page) {
  return page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    await reg.update();
    const worker = reg.installing || reg.waiting;
    if (!worker) return 'no new worker';
    const done = (s) => s === 'activated' || s === 'redundant';
    if (!done(worker.state)) {
      await new Promise((resolve) => worker.addEventListener('statechange', () => done(worker.state) && resolve()));
    }
    return worker.state;
  });
}

// A server caught half way through a deployment (the new list, an old file) must not fill a
// cache: the new worker is thrown away and the old build goes on serving.
async function checkHalfDeployed(page, site, oldVersion) {
  const probe = path.join(site.dir, 'update-probe.txt');
  await writeFile(probe, `a build after ${oldVersion}\n`);
  makeSite(site.dir);
  await writeFile(probe, 'a file the build did not list\n');
  const state = await updateAndSettle(page);
  check(state === 'redundant', 'a worker whose files do not match its list is not installed', state);
  const names = await cacheNames(page);
  check(names.length === 1 && names[0] === `quenlode-${oldVersion}`, 'the old build keeps its cache', JSON.stringify(names));
}

// A new build on the same origin: the next start fetches the worker afresh, which installs the
// new files under the new version and drops the old cache; the start after that runs the new build.
async function checkUpdate(page, site, server, oldVersion) {
  await writeFile(path.join(site.dir, 'update-probe.txt'), `a new build after ${oldVersion}\n`);
  if (opts.stub) await writeStubBuild(site.dir, 'stub build 2');
  const version = makeSite(site.dir);
  check(version !== oldVersion, 'a changed file gives a new build version', `${oldVersion} -> ${version}`);
  await page.reload({ waitUntil: 'load' });
  await waitReady(page);
  try {
    await page.waitForFunction((v) => caches.keys().then((k) => k.length === 1 && k[0] === `quenlode-${v}`),
      { timeout: 30000, polling: 200 }, version);
  } catch {
    /* reported just below */
  }
  const names = await cacheNames(page);
  check(names.length === 1 && names[0] === `quenlode-${version}`, 'the new build\'s cache replaced the old one',
    JSON.stringify(names));
  await server.stop();
  await page.setOfflineMode(true);
  await reloadAndCheck(page, '05-new-build-offline.png', { allFromWorker: true });
  if (opts.stub) {
    const dump = await page.evaluate(() => window.Quenlode.dump());
    check(dump.build === 'stub build 2', 'the next start runs the new build, offline', dump.build);
  }
}

runOnPhone({ stub: opts.stub, siteDir: opts.site, outDir, port: Number(opts.port) }, async ({ page, site, server }) => {
  await page.goto(server.url(), { waitUntil: 'load' });
  await waitReady(page);
  await shot(page, '01-first-visit.png');
  const size = await page.evaluate(() => [window.innerWidth, window.innerHeight, devicePixelRatio, navigator.maxTouchPoints]);
  check(size[0] === 390 && size[1] === 844 && size[2] === 3 && size[3] > 0, 'the page sees a 390 x 844 touch phone at 3x',
    size.join(' '));
  await checkInstallable(page, site.version);
  await checkTaps(page);
  await checkScripts(page);
  await reloadAndCheck(page, '03-reload.png', { allFromWorker: true });
  await server.stop();
  await page.setOfflineMode(true);
  await reloadAndCheck(page, '04-offline.png', { allFromWorker: true });
  const offlineDump = await page.evaluate(() => window.Quenlode.dump());
  check(offlineDump && offlineDump.rootScene, 'the game runs offline', `root scene ${offlineDump?.rootScene}`);
  await page.setOfflineMode(false);
  await server.start();
  await checkHalfDeployed(page, site, site.version);
  await checkUpdate(page, site, server, site.version);
});
