// The pinned inkjs package, installed on first use.

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

if (!fs.existsSync(path.join(__dirname, 'node_modules', 'inkjs'))) {
  execFileSync('npm', ['install', '--no-audit', '--no-fund', '--no-package-lock'], {
    cwd: __dirname,
    stdio: ['ignore', process.stderr, process.stderr],
  });
}

module.exports = require('inkjs');
