// The page's WebAssembly, decoded from the base64 text inside the script by
// the browser itself where it can (emscripten's own decoder copies it byte
// by byte, about 6 ms in a fresh renderer). Given after emscripten's script,
// this declaration is the one its loader calls.
function intArrayFromBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  var decoded = atob(text);
  var bytes = new Uint8Array(decoded.length);
  for (var i = 0; i < decoded.length; ++i) bytes[i] = decoded.charCodeAt(i);
  return bytes;
}
