// The page's own inflater (wasm_bytes.js), for browsers without
// DecompressionStream: every kind of deflate block zlib writes, read back
// whole.
//   node wasm_inflate_test.js runtime/web/wasm_bytes.js
'use strict';

const assert = require('assert');
const crypto = require('crypto');
const fs = require('fs');
const vm = require('vm');
const zlib = require('zlib');

// Its functions, declared in this context.
/* global wasmInflate, wasmInflated */
vm.runInThisContext(fs.readFileSync(process.argv[2], 'utf8'));

const repeated = Buffer.from('Basınç Kaybı '.repeat(5000));
const inputs = {
  empty: Buffer.alloc(0),
  'one byte': Buffer.from('a'),
  'text with far repeats': repeated,
  'random bytes': crypto.randomBytes(70000),
  'long runs': Buffer.concat([
    Buffer.alloc(40000, 7),
    crypto.randomBytes(300),
    Buffer.alloc(300, 0),
  ]),
};
const ways = {
  stored: {level: 0},
  fixed: {level: 9, strategy: zlib.constants.Z_FIXED},
  'Huffman only': {level: 9, strategy: zlib.constants.Z_HUFFMAN_ONLY},
  'runs only': {level: 9, strategy: zlib.constants.Z_RLE},
  dynamic: {level: 9, memLevel: 9},
  'small window': {level: 6, windowBits: 9},
};
let failures = 0;
for (const [name, input] of Object.entries(inputs)) {
  for (const [way, options] of Object.entries(ways)) {
    try {
      const inflated = wasmInflate(zlib.deflateRawSync(input, options));
      assert.ok(Buffer.from(inflated).equals(input));
    } catch (error) {
      console.error('FAIL ' + name + ', ' + way + ': ' + error.message);
      ++failures;
    }
  }
}
// As linked, the WebAssembly starts with a zero byte and passes as it is.
const linked = Uint8Array.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]);
if (wasmInflated(linked) !== linked) {
  console.error('FAIL: the WebAssembly as linked was changed');
  ++failures;
}
console.log(failures ? failures + ' failed' : 'all read back whole');
process.exit(failures ? 1 : 0);
