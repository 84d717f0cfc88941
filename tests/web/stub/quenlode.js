// A stand-in for the game: loads quenlode.wasm the way the emscripten loader does (streaming
// compile, which needs the application/wasm type) and quenlode.data by XMLHttpRequest, draws a
// 3 x 3 board on the 720 x 1280 design area fitted into the window, and fakes the hooks the real
// page provides (docs/web-app.md) over a tiny subset of the scripted driver.
(function () {
  'use strict';
  const DESIGN_W = 720, DESIGN_H = 1280;
  const canvas = document.getElementById('canvas');
  const ctx = canvas.getContext('2d');
  const state = { frame: 0, build: '', sum: 0, taps: [], marked: new Set() };

  // The design area fitted into the window, centred: scale and offset in CSS pixels.
  function fit() {
    const w = window.innerWidth, h = window.innerHeight;
    const scale = Math.min(w / DESIGN_W, h / DESIGN_H);
    return { scale, left: (w - DESIGN_W * scale) / 2, top: (h - DESIGN_H * scale) / 2 };
  }
  function pagePoint(x, y) {
    const f = fit();
    return { x: f.left + x * f.scale, y: f.top + y * f.scale };
  }
  function designPoint(px, py) {
    const f = fit();
    return { x: (px - f.left) / f.scale, y: (py - f.top) / f.scale };
  }
  // Tile i of the board: 3 x 3 cells of 180 design pixels centred on (360, 640).
  function tileAt(x, y) {
    const col = Math.floor((x - 90) / 180), row = Math.floor((y - 370) / 180);
    return col >= 0 && col < 3 && row >= 0 && row < 3 ? row * 3 + col : -1;
  }

  function draw() {
    const dpr = window.devicePixelRatio || 1;
    canvas.width = Math.round(window.innerWidth * dpr);
    canvas.height = Math.round(window.innerHeight * dpr);
    const f = fit();
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    ctx.fillStyle = '#294c94';
    ctx.fillRect(0, 0, window.innerWidth, window.innerHeight);
    ctx.setTransform(dpr * f.scale, 0, 0, dpr * f.scale, dpr * f.left, dpr * f.top);
    ctx.fillStyle = '#ffffff';
    ctx.font = 'bold 64px sans-serif';
    ctx.textAlign = 'center';
    ctx.fillText('QUENLODE STUB', 360, 220);
    ctx.font = '40px sans-serif';
    ctx.fillText(state.build + '  (wasm 2+3=' + state.sum + ')', 360, 300);
    for (let i = 0; i < 9; ++i) {
      const x = 90 + (i % 3) * 180, y = 370 + Math.floor(i / 3) * 180;
      ctx.fillStyle = state.marked.has(i) ? '#8cd98c' : '#ffcc59';
      ctx.fillRect(x + 10, y + 10, 160, 160);
    }
    ctx.fillStyle = '#ffffff';
    ctx.fillText('taps: ' + state.taps.length, 360, 1000);
    state.frame++;
  }

  function tap(x, y, via) {
    state.taps.push({ x: Math.round(x), y: Math.round(y), via });
    const tile = tileAt(x, y);
    if (tile >= 0) state.marked.add(tile);
    draw();
  }

  canvas.addEventListener('touchstart', (e) => {
    e.preventDefault();
    for (const t of e.changedTouches) {
      const p = designPoint(t.clientX, t.clientY);
      tap(p.x, p.y, 'touch');
    }
  }, { passive: false });
  window.addEventListener('resize', draw);

  function loadData() {
    return new Promise((resolve, reject) => {
      const xhr = new XMLHttpRequest();
      xhr.open('GET', 'quenlode.data');
      xhr.responseType = 'arraybuffer';
      xhr.onload = () => (xhr.status === 200 ? resolve(xhr.response) : reject(new Error('quenlode.data: HTTP ' + xhr.status)));
      xhr.onerror = () => reject(new Error('quenlode.data: network error'));
      xhr.send();
    });
  }

  // The driver subset: tap, wait, frames, expect-scene; anything else fails as the driver does.
  async function runScript(text) {
    const lines = text.split('\n');
    for (let i = 0; i < lines.length; ++i) {
      const words = lines[i].trim().split(/\s+/);
      if (!words[0] || words[0].startsWith('#')) continue;
      const fail = (what) => ({ ok: false, output: 'script line ' + (i + 1) + ': ' + what });
      if (words[0] === 'tap' && words.length === 3) tap(Number(words[1]), Number(words[2]), 'script');
      else if (words[0] === 'wait' || words[0] === 'frames') await new Promise(requestAnimationFrame);
      else if (words[0] === 'expect-scene') {
        if (words[1] !== 'StubScene') return fail('expected scene ' + words[1] + ', got StubScene');
      } else return fail('unknown command "' + words[0] + '"');
    }
    return { ok: true, output: '' };
  }

  const ready = (async () => {
    const wasm = await WebAssembly.instantiateStreaming(fetch('quenlode.wasm'));
    state.sum = wasm.instance.exports.add(2, 3);
    state.build = new TextDecoder().decode(await loadData()).trim();
    await new Promise(requestAnimationFrame);
    draw();
    performance.mark('quenlode-first-frame');
  })();

  window.Quenlode = {
    ready,
    runScript,
    dump: () => ({ frame: state.frame, rootScene: 'StubScene', build: state.build, wasmSum: state.sum, taps: state.taps.slice() }),
    pagePoint,
  };
})();
