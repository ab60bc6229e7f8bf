// The one-column order of web_layout.js, under Node against the stand-in
// document of prerender_dom.js, for forms other than the calculator's: it
// follows each entry's caption and unit as the definition links them, and
// the order the controls were made in, wherever the definition places them.
// Then the scale of the form's layout on a touch screen.
//   node web_layout_test.js runtime/web/web_layout.js runtime/web/prerender_dom.js
'use strict';

const assert = require('assert');
const fs = require('fs');
const test = require('node:test');
const vm = require('vm');

const [layoutPath, domPath] = process.argv.slice(2);
const {makeDocument} = require(require('path').resolve(domPath));
const library = {};
const context = {
  mergeInto: (target, added) => Object.assign(target, added),
  LibraryManager: {library},
};
vm.runInNewContext(fs.readFileSync(layoutPath, 'utf8'), context);
const WebLayout = library.$WebLayout;
// The library's functions name it as a global, as emscripten links them.
context.WebLayout = WebLayout;

// Each control as web_controls.js keeps it, in the order given (the order of
// creation): [name, element, definition fields]; an input is an entry.
function orderOf(controls) {
  const document = makeDocument();
  const root = document.createElement('main');
  WebLayout.root = root;
  const all = controls.map(([name, tag, fields], index) => {
    const element = document.createElement(tag);
    element.id = name;
    root.appendChild(element);
    const control = {name, element, definition: Object.assign({index, name}, fields)};
    if (tag === 'input') control.input = element;
    return control;
  });
  // Inside a container: not in the column of their own.
  all.forEach(c => {
    if (c.definition.container !== undefined)
      all[c.definition.container].element.appendChild(c.element);
  });
  WebLayout.orderColumn(all);
  const placed = all.filter(c => c.element.style.getPropertyValue('order') !== '');
  placed.sort((a, b) => Number(a.element.style.order) - Number(b.element.style.order));
  return placed.map(
    c => c.name + (c.element.getAttribute('data-flow') === 'unit' ? ' (unit)' : '')
  );
}

const cases = [
  {
    name: 'entries with captions and units, a button, a frame with the result, a credit',
    controls: [
      ['Caption1', 'label', {namesEntry: 'Entry1'}],
      ['Entry1', 'input', {}],
      ['Unit1', 'div', {unitOf: 1}],
      ['Frame', 'div', {}],
      ['Button', 'button', {}],
      ['Credit', 'div', {}],
      ['Result', 'div', {output: true, container: 3}],
    ],
    order: ['Caption1', 'Entry1', 'Unit1 (unit)', 'Button', 'Frame', 'Credit'],
  },
  {
    name: 'a unit placed left of its entry and a caption made after it still go with their entry',
    controls: [
      ['Unit1', 'div', {unitOf: 2}],
      ['Note', 'div', {}],
      ['Entry1', 'input', {}],
      ['Caption1', 'label', {namesEntry: 'Entry1'}],
    ],
    order: ['Caption1', 'Entry1', 'Unit1 (unit)', 'Note'],
  },
  {
    name: 'a label beside an entry that is no unit of it stays out of its row',
    controls: [
      ['Entry1', 'input', {}],
      ['Beside', 'div', {}],
      ['Entry2', 'input', {}],
      ['Unit2', 'div', {unitOf: 2}],
    ],
    order: ['Entry1', 'Entry2', 'Unit2 (unit)', 'Beside'],
  },
  {
    name: 'buttons in the order they were made, after every entry, an output of its own after them',
    controls: [
      ['Clear', 'button', {}],
      ['Result', 'output', {output: true}],
      ['Entry1', 'input', {}],
      ['Go', 'button', {}],
      ['Heading', 'div', {}],
    ],
    order: ['Entry1', 'Clear', 'Go', 'Result', 'Heading'],
  },
  {
    name: 'a frame holds an output through a frame inside it',
    controls: [
      ['Plain', 'div', {}],
      ['Outer', 'div', {}],
      ['Inner', 'div', {container: 1}],
      ['Result', 'div', {output: true, container: 2}],
      ['Entry1', 'input', {}],
    ],
    order: ['Entry1', 'Outer', 'Plain'],
  },
];

for (const c of cases) {
  test(c.name, () => assert.deepStrictEqual(orderOf(c.controls), c.order));
}

// How much a touch screen enlarges the form's layout, for the calculator's
// form (in rem, with the page's margins: 427 × 167 px, text 11 px, entries
// 21 px high at the least): what the scale does to the form on each screen.
const form = {width: 27.6875, height: 11.4375, text: 0.6875, target: 1.3125};
const words = 3 * 1.2 * form.text;
const scales = [
  {
    name: 'a landscape phone: the form and its words as high as the screen',
    view: {width: 46.25, height: 22.5},
    holds: s => Math.abs(s * (form.height + words) - 22.5) < 1e-9 && s * form.width <= 46.25,
  },
  {
    name: 'a tablet: targets 44 px high, no larger',
    view: {width: 64, height: 48},
    holds: s => Math.abs(s * form.target - 2.75) < 1e-9,
  },
  {
    name: 'a screen too low even at the default text size: that size, the page scrolls',
    view: {width: 46.25, height: 15},
    holds: s => Math.abs(s * form.text - 1) < 1e-9,
  },
];
for (const c of scales) {
  test(c.name, () => {
    const scale = WebLayout.scaleFor(c.view, form);
    assert.ok(c.holds(scale), String(scale));
  });
}
