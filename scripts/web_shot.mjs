// Loads the web build in headless Chromium, as a phone's screen (390 x 844, touch), and takes
// screenshots along the way: a quick look for a developer, not the browser-test harness.
//   node --experimental-websocket scripts/web_shot.mjs URL OUT_PREFIX STEP...
// STEP is one of
//   wait:MS          let the game run MS milliseconds of real time
//   shot:NAME        write OUT_PREFIX-NAME.png
//   tap:X,Y          touch the screen at X,Y (CSS pixels) and let go
//   click:X,Y        the same with the mouse
//   key:NAME         press and release a key (Escape, Enter)
//   size:W,H         the screen turned or resized to W x H CSS pixels
//   reload           load the page again (same browser profile, so IndexedDB stays)
//   flush            wait until the page has copied its data folder to IndexedDB
// The page's console goes to stdout. WEB_SHOT_DPR sets the pixel ratio (default 1; phones have 2 or 3).
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [url, outPrefix, ...steps] = process.argv.slice(2);
if (!url || !outPrefix) {
  console.error('usage: web_shot.mjs URL OUT_PREFIX STEP...');
  process.exit(2);
}
const profile = mkdtempSync(join(tmpdir(), 'quenlode-chromium-'));
const port = 9300 + Math.floor(Math.random() * 500);
const browser = spawn('chromium', ['--headless=new', '--no-sandbox', `--user-data-dir=${profile}`,
  `--remote-debugging-port=${port}`, '--window-size=390,844', '--enable-unsafe-swiftshader',
  '--autoplay-policy=no-user-gesture-required', 'about:blank'], { stdio: 'ignore' });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function pageSocketUrl() {
  for (let i = 0; i < 100; ++i) {
    try {
      const list = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
      const page = list.find((t) => t.type === 'page');
      if (page) return page.webSocketDebuggerUrl;
    } catch { /* not listening yet */ }
    await sleep(100);
  }
  throw new Error('chromium did not start');
}

let nextId = 1;
const pending = new Map();
const ws = new WebSocket(await pageSocketUrl());
await new Promise((r) => ws.addEventListener('open', r, { once: true }));
ws.addEventListener('message', (e) => {
  const msg = JSON.parse(e.data);
  if (msg.id && pending.has(msg.id)) {
    pending.get(msg.id)(msg);
    pending.delete(msg.id);
  } else if (msg.method === 'Runtime.consoleAPICalled') {
    console.log('[page]', msg.params.args.map((a) => a.value ?? a.description).join(' '));
  } else if (msg.method === 'Runtime.exceptionThrown') {
    console.log('[page exception]', msg.params.exceptionDetails.exception?.description);
  }
});
function send(method, params = {}) {
  const id = nextId++;
  ws.send(JSON.stringify({ id, method, params }));
  return new Promise((r) => pending.set(id, r));
}

await send('Runtime.enable');
await send('Page.enable');
await send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: Number(process.env.WEB_SHOT_DPR || 1), mobile: true });
await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
await send('Page.navigate', { url });

let status = 0;
for (const step of steps) {
  const [kind, arg = ''] = step.split(/:(.*)/s);
  if (kind === 'wait') {
    await sleep(Number(arg));
  } else if (kind === 'shot') {
    const r = await send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(`${outPrefix}-${arg}.png`, Buffer.from(r.result.data, 'base64'));
    console.log(`shot ${outPrefix}-${arg}.png`);
  } else if (kind === 'tap') {
    const [x, y] = arg.split(',').map(Number);
    await send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await sleep(60);
    await send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  } else if (kind === 'click') {
    const [x, y] = arg.split(',').map(Number);
    for (const type of ['mousePressed', 'mouseReleased'])
      await send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
  } else if (kind === 'key') {
    const codes = { Escape: 27, Enter: 13 };
    for (const type of ['rawKeyDown', 'keyUp'])
      await send('Input.dispatchKeyEvent', { type, key: arg, code: arg, windowsVirtualKeyCode: codes[arg] ?? 0 });
  } else if (kind === 'size') {
    const [width, height] = arg.split(',').map(Number);
    await send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: Number(process.env.WEB_SHOT_DPR || 1), mobile: true });
  } else if (kind === 'reload') {
    await send('Page.reload', { ignoreCache: false });
  } else if (kind === 'flush') {
    const r = await send('Runtime.evaluate', { expression: 'Quenlode.flush().then(() => "flushed")', awaitPromise: true });
    console.log('flush:', r.result?.result?.value ?? JSON.stringify(r.result));
  } else if (kind === 'eval') {
    const r = await send('Runtime.evaluate', { expression: arg, awaitPromise: true, returnByValue: true });
    console.log('eval:', JSON.stringify(r.result?.result?.value ?? r.result));
  } else {
    console.error(`unknown step ${step}`);
    status = 2;
    break;
  }
}
ws.close();
browser.kill();
await sleep(300);
rmSync(profile, { recursive: true, force: true });
process.exit(status);
