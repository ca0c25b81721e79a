// A static host of a site folder on 127.0.0.1, as any web host serves build-web/site, for the
// play cases that visit the page without the driver. It keeps its port across a stop and a start,
// since what a page keeps (its offline copy, its store) belongs to its origin.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json'};

export class StaticSite {
  constructor(folder) {
    this.folder = path.resolve(folder);
    this.port = 0;
    this.server = null;
    this.sockets = new Set();
  }

  start() {
    this.server = http.createServer((req, res) => {
      const file = path.join(this.folder, decodeURIComponent(new URL(req.url, 'http://x').pathname));
      let bytes = null;
      try {
        bytes = file.startsWith(this.folder + path.sep) ? fs.readFileSync(file) : null;
      } catch {
        bytes = null;
      }
      res.writeHead(bytes ? 200 : 404, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
                                        'Cache-Control': 'no-cache'});
      res.end(bytes || 'not found');
    });
    this.server.on('connection', (s) => {
      this.sockets.add(s);
      s.on('close', () => this.sockets.delete(s));
    });
    return new Promise((resolve) => this.server.listen(this.port, '127.0.0.1', () => {
      this.port = this.server.address().port;
      resolve();
    }));
  }

  /// Gone at once, open connections too, as a host that went offline.
  stop() {
    for (const s of this.sockets) s.destroy();
    return new Promise((resolve) => this.server.close(resolve));
  }

  url(file) {
    return `http://127.0.0.1:${this.port}/${file}`;
  }
}
