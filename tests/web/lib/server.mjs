// A static file server on 127.0.0.1 for the browser tests. The site is served under a sub path
// (/play/), as on most hosts, so a page or worker that reaches for "/" instead of its own folder
// fails here as it would there. It sends ETags and answers revalidation with 304, as real hosts
// do, and counts what it sent, which covers the service worker's downloads too.
import { createHash } from 'node:crypto';
import { readFile, stat } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

export const BASE = '/play/';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', // streaming compilation refuses any other type
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
};

// Pictures are compressed already; a host gains nothing gzipping them again.
const STORED = new Set(['.png', '.ico']);

export class SiteServer {
  // gzip: answer a request that accepts it with the gzipped file, as static hosts do.
  constructor(root, { gzip = false } = {}) {
    this.root = path.resolve(root);
    this.gzip = gzip;
    this.gzipped = new Map(); // ETag -> the gzipped body
    this.port = 0;
    this.server = null;
    this.bytesSent = 0;
    this.requests = [];
  }

  url() {
    return `http://127.0.0.1:${this.port}${BASE}`;
  }

  // Starts listening; after a stop it listens on the same port again, so the origin (and with it
  // the service worker and its caches) stays the same.
  async start() {
    this.server = http.createServer((req, res) => this.handle(req, res).catch((e) => {
      res.writeHead(500, { 'Content-Type': 'text/plain' });
      res.end(String(e));
    }));
    await new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(this.port, '127.0.0.1', resolve);
    });
    this.port = this.server.address().port;
  }

  async stop() {
    if (!this.server) return;
    this.server.closeAllConnections();
    await new Promise((resolve) => this.server.close(resolve));
    this.server = null;
  }

  resetCounts() {
    this.bytesSent = 0;
    this.requests = [];
  }

  async handle(req, res) {
    const url = new URL(req.url, 'http://127.0.0.1');
    this.requests.push(url.pathname);
    if (url.pathname + '/' === BASE) {
      res.writeHead(301, { Location: BASE });
      return res.end();
    }
    if (!url.pathname.startsWith(BASE)) return this.notFound(res);
    let rel = decodeURIComponent(url.pathname.slice(BASE.length));
    if (rel === '' || rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(this.root, rel);
    if (!file.startsWith(this.root + path.sep)) return this.notFound(res);
    let body;
    try {
      if (!(await stat(file)).isFile()) return this.notFound(res);
      body = await readFile(file);
    } catch {
      return this.notFound(res);
    }
    const etag = '"' + createHash('sha1').update(body).digest('hex') + '"';
    const headers = {
      'Content-Type': TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream',
      ETag: etag,
      // Always ask: a test run must never see a file of an earlier run.
      'Cache-Control': 'no-cache',
    };
    if (req.headers['if-none-match'] === etag) {
      res.writeHead(304, headers);
      return res.end();
    }
    if (this.gzip && !STORED.has(path.extname(file).toLowerCase()) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      if (!this.gzipped.has(etag)) this.gzipped.set(etag, gzipSync(body, { level: 9 }));
      body = this.gzipped.get(etag);
      headers['Content-Encoding'] = 'gzip';
      headers.Vary = 'Accept-Encoding';
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') return res.end();
    this.bytesSent += body.length;
    res.end(body);
  }

  notFound(res) {
    res.writeHead(404, { 'Content-Type': 'text/plain' });
    res.end('not found');
  }
}
