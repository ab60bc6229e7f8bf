// A page without a browser, for the web form's tests under Node: it keeps
// what the form hands over, as the page would get it, and answers Text with
// what a test typed.

mergeInto(LibraryManager.library, {
  $FakePage: {
    form: null,
    controls: {},
    created: [],
    texts: {},
    captions: {},
    errors: [],
    buttons: [],
    shown: [],
    itemCalls: [],
    separatorAsked: 0,
    announced: [],
    tabOrder: null,
    // The names of the controls Tab goes through, as a browser
    // takes them: by the order the form set, else by the elements'
    // order, each made in its container, a container's inside it.
    tabbed: function () {
      if (FakePage.tabOrder) return FakePage.tabOrder;
      var made = Object.values(FakePage.controls).sort(function (a, b) {
        return FakePage.created.lastIndexOf(a.name) - FakePage.created.lastIndexOf(b.name);
      });
      var order = [];
      var visit = function (container) {
        made.forEach(function (c) {
          if (c.container !== container) return;
          if (['TextBox', 'ComboBox', 'CommandButton'].indexOf(c.kind) >= 0) order.push(c.name);
          if (c.kind === 'Frame') visit(c.index);
        });
      };
      visit(undefined);
      return order;
    },
  },

  web_create_form__deps: ['$FakePage'],
  web_create_form: function (json) {
    FakePage.form = JSON.parse(UTF8ToString(json));
    FakePage.controls = {};
    FakePage.tabOrder = null;
  },
  web_create_control__deps: ['$FakePage'],
  web_create_control: function (json) {
    var control = JSON.parse(UTF8ToString(json));
    FakePage.controls[control.index] = control;
    FakePage.created.push(control.name);
  },
  web_add_line: function () {},
  web_text__deps: ['$FakePage', '$stringToNewUTF8'],
  web_text: function (index) {
    return stringToNewUTF8(FakePage.texts[index] || '');
  },
  web_add_items__deps: ['$FakePage'],
  web_add_items: function (items, size) {
    // Each call as the list of its [list index, item] pairs.
    var texts = UTF8Decoder.decode(HEAPU8.subarray(items, items + size)).split('\0');
    var pairs = [];
    for (var i = 0; i + 2 < texts.length; i += 2) pairs.push([Number(texts[i]), texts[i + 1]]);
    FakePage.itemCalls.push(pairs);
  },
  web_set_caption__deps: ['$FakePage'],
  web_set_caption: function (index, caption) {
    FakePage.captions[index] = UTF8ToString(caption);
  },
  web_set_fore_color: function () {},
  web_set_description: function () {},
  web_decimal_separator__deps: ['$FakePage', '$stringToNewUTF8'],
  web_decimal_separator: function () {
    ++FakePage.separatorAsked;
    return stringToNewUTF8('.');
  },
  web_show_error__deps: ['$FakePage'],
  web_show_error: function (title, message, button) {
    FakePage.errors.push(UTF8ToString(title) + ': ' + UTF8ToString(message));
    FakePage.buttons.push(UTF8ToString(button));
  },
  web_announce__deps: ['$FakePage'],
  web_announce: function (words) {
    FakePage.announced.push(UTF8ToString(words));
  },
  web_set_tab_order__deps: ['$FakePage'],
  web_set_tab_order: function (indexes) {
    FakePage.tabOrder = JSON.parse(UTF8ToString(indexes)).map(function (i) {
      return FakePage.controls[i].name;
    });
  },
  web_show__deps: ['$FakePage'],
  web_show: function (first) {
    FakePage.shown.push(first);
  },

  // What the tests ask of the page; every answer is a JSON text.
  fake_page_type__deps: ['$FakePage'],
  fake_page_type: function (index, text) {
    FakePage.texts[index] = UTF8ToString(text);
  },
  fake_page_query__deps: ['$FakePage', '$stringToNewUTF8'],
  fake_page_query: function (expression) {
    var answer = new Function('page', 'return ' + UTF8ToString(expression));
    return stringToNewUTF8(JSON.stringify(answer(FakePage)));
  },
});
