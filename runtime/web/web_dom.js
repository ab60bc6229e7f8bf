// The page's half of the browser backend: it makes the elements the C++
// side describes, keeps the two lists in the WAI-ARIA editable combobox
// pattern, announces words through a live region and hands button presses
// back to the form; web_layout.js places
// the elements and web_dialog.js shows uncaught errors. The form and each
// control arrive as one JSON object with named fields, kinds and alignments
// by name; sizes in CSS pixels.

mergeInto(LibraryManager.library, {
  $WebDom: {
    controls: [],
    root: null,
    separator: null,
    decimalSeparator: function() {
      // The browser's own language, as the desktop takes the user's locale.
      if (WebDom.separator === null) {
        WebDom.separator = '.';
        try {
          var parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
          for (var i = 0; i < parts.length; ++i) {
            if (parts[i].type === 'decimal') WebDom.separator = parts[i].value;
          }
        } catch (e) {}
      }
      return WebDom.separator;
    },
    status: null,
    announcing: 0,
    // Out of sight, not out of the accessibility tree: it draws nothing and
    // takes no room.
    hideVisually: function(element) {
      element.style.cssText = 'position: absolute; left: 0; top: 0; width: 1px; height: 1px; ' +
                              'margin: 0; padding: 0; border: 0; overflow: hidden; ' +
                              'clip-path: inset(50%); white-space: nowrap;';
    },
    combo: function(name, caption, buttonName) {
      var box = document.createElement('div');
      box.className = 'combo';
      var input = document.createElement('input');
      input.type = 'text';
      input.id = name;
      input.value = caption;
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.setAttribute('role', 'combobox');
      input.setAttribute('aria-autocomplete', 'none');
      input.setAttribute('aria-expanded', 'false');
      input.setAttribute('aria-controls', name + '-list');
      var button = document.createElement('button');
      button.type = 'button';
      button.tabIndex = -1;
      button.className = 'combo-button';
      button.setAttribute('aria-label', buttonName);
      button.setAttribute('aria-controls', name + '-list');
      button.setAttribute('aria-expanded', 'false');
      var list = document.createElement('ul');
      list.id = name + '-list';
      list.setAttribute('role', 'listbox');
      // A list that scrolls is a tab stop of its own in Chromium: Tab out of
      // the open list then stopped on it just before the blur hid it.
      list.tabIndex = -1;
      list.hidden = true;
      box.appendChild(input);
      box.appendChild(button);
      box.appendChild(list);
      var state = {input: input, list: list, button: button, active: -1};
      var options = function() { return list.querySelectorAll('[role=option]'); };
      var setActive = function(index) {
        var all = options();
        if (all.length === 0) return;
        index = Math.max(0, Math.min(all.length - 1, index));
        if (state.active >= 0 && all[state.active]) all[state.active].removeAttribute('aria-selected');
        state.active = index;
        all[index].setAttribute('aria-selected', 'true');
        input.setAttribute('aria-activedescendant', all[index].id);
        all[index].scrollIntoView({block: 'nearest'});
      };
      var open = function() {
        if (!list.hidden) return;
        list.hidden = false;
        input.setAttribute('aria-expanded', 'true');
        button.setAttribute('aria-expanded', 'true');
        // Start on the item the field holds, if any.
        var all = options();
        var found = -1;
        for (var i = 0; i < all.length; ++i) if (all[i].textContent === input.value) found = i;
        if (found >= 0) setActive(found);
      };
      var close = function() {
        list.hidden = true;
        input.setAttribute('aria-expanded', 'false');
        button.setAttribute('aria-expanded', 'false');
        input.removeAttribute('aria-activedescendant');
        var all = options();
        if (state.active >= 0 && all[state.active]) all[state.active].removeAttribute('aria-selected');
        state.active = -1;
      };
      var pick = function(option) {
        input.value = option.textContent;
        close();
        input.focus();
      };
      state.pick = pick;
      input.addEventListener('keydown', function(event) {
        if (event.key === 'ArrowDown') {
          event.preventDefault();
          if (list.hidden) open(); else setActive(state.active + 1);
        } else if (event.key === 'ArrowUp' && !list.hidden) {
          event.preventDefault();
          if (event.altKey && state.active >= 0) pick(options()[state.active]);
          else setActive(state.active - 1);
        } else if (event.key === 'Enter') {
          // Enter presses nothing; in an open list it takes the item.
          event.preventDefault();
          if (!list.hidden && state.active >= 0) pick(options()[state.active]);
        } else if (event.key === 'Escape' && !list.hidden) {
          event.preventDefault();
          close();
        }
      });
      input.addEventListener('blur', close);
      button.addEventListener('mousedown', function(event) { event.preventDefault(); });
      button.addEventListener('click', function() {
        if (list.hidden) open(); else close();
        input.focus();
      });
      list.addEventListener('mousedown', function(event) { event.preventDefault(); });
      list.addEventListener('click', function(event) {
        var option = event.target.closest('[role=option]');
        if (option) pick(option);
      });
      return {element: box, state: state};
    },
  },

  web_create_form__deps: ['$WebDom', '$WebLayout'],
  web_create_form: function(json) {
    var form = JSON.parse(UTF8ToString(json));
    document.title = form.caption;
    var root = document.createElement('main');
    root.id = form.name;
    root.className = 'form';
    root.setAttribute('aria-label', form.caption);
    WebLayout.start(root, form);
    root.hidden = true;
    // The window's caption as the page's one heading, for a screen reader's
    // list of headings; the title bar shows it to the eye.
    var heading = document.createElement('h1');
    heading.textContent = form.caption;
    WebDom.hideVisually(heading);
    root.appendChild(heading);
    // The live region is in the page from the start: a screen reader heeds
    // changes only of a region it already knows.
    WebDom.status = document.createElement('div');
    WebDom.status.setAttribute('role', 'status');
    WebDom.hideVisually(WebDom.status);
    root.appendChild(WebDom.status);
    document.body.appendChild(root);
    WebDom.root = root;
  },

  web_create_control__deps: ['$WebDom', '$WebLayout'],
  web_create_control: function(json) {
    var c = JSON.parse(UTF8ToString(json));
    var name = c.name, caption = c.caption;
    var element, control = {kind: c.kind, name: name};
    switch (c.kind) {
      case 'TextBox':
        element = document.createElement('input');
        element.type = 'text';
        element.id = name;
        element.value = caption;
        element.autocomplete = 'off';
        element.spellcheck = false;
        element.addEventListener('keydown', function(event) {
          if (event.key === 'Enter') event.preventDefault();
        });
        control.input = element;
        break;
      case 'ComboBox':
        var combo = WebDom.combo(name, caption, c.listButton);
        element = combo.element;
        control.input = combo.state.input;
        control.combo = combo.state;
        break;
      case 'Label':
        element = document.createElement(c.namesEntry ? 'label' : c.output ? 'output' : 'div');
        if (c.namesEntry) element.htmlFor = c.namesEntry;
        if (c.output) {
          // Named by its frame; the live region says what it shows, once.
          element.setAttribute('aria-live', 'off');
          if (c.container !== undefined) {
            element.setAttribute('aria-labelledby', WebDom.controls[c.container].name + '-title');
          }
        }
        element.id = name;
        // A unit describes its entry, which is made before it.
        if (c.unitOf !== undefined) WebDom.controls[c.unitOf].input.setAttribute('aria-describedby', name);
        element.className = 'label';
        element.textContent = caption;
        break;
      case 'Frame':
        element = document.createElement('div');
        element.id = name;
        element.className = 'frame';
        element.setAttribute('role', 'group');
        var title = document.createElement('span');
        title.className = 'frame-title';
        title.id = name + '-title';
        title.textContent = caption;
        element.setAttribute('aria-labelledby', title.id);
        var edge = document.createElement('div');
        edge.className = 'frame-edge';
        element.appendChild(edge);
        element.appendChild(title);
        break;
      case 'CommandButton':
        element = document.createElement('button');
        element.type = 'button';
        element.id = name;
        element.textContent = caption;
        element.addEventListener('click', function() { _dremolan_click(c.index); });
        break;
    }
    WebLayout.place(element, c);
    WebLayout.setFont(element, c.font);
    // Left, Right and Center are CSS's words too.
    if (c.kind === 'Label') element.style.textAlign = c.alignment.toLowerCase();
    if (c.border === 'FixedSingle') element.classList.add('boxed');
    if (c.backColor) element.style.backgroundColor = c.backColor;
    if (c.toolTip) element.title = c.toolTip;
    var parent = c.container === undefined ? WebDom.root : WebDom.controls[c.container].element;
    parent.appendChild(element);
    control.element = element;
    WebDom.controls[c.index] = control;
  },

  web_add_line__deps: ['$WebDom', '$WebLayout'],
  web_add_line: function(container, x1, y1, x2, y2) {
    var frame = WebDom.controls[container].element;
    var svg = frame.querySelector('svg');
    var ns = 'http://www.w3.org/2000/svg';
    if (!svg) {
      svg = document.createElementNS(ns, 'svg');
      svg.setAttribute('class', 'lines');
      svg.setAttribute('aria-hidden', 'true');
      frame.insertBefore(svg, frame.firstChild.nextSibling);
    }
    var line = document.createElementNS(ns, 'line');
    // Half-pixel centres draw one-pixel lines crisp, as on the desktop.
    line.setAttribute('x1', x1 + 0.5);
    line.setAttribute('y1', y1 + 0.5);
    line.setAttribute('x2', x2 + 0.5);
    line.setAttribute('y2', y2 + 0.5);
    svg.appendChild(line);
    WebLayout.fitFigure(svg);
  },

  web_text__deps: ['$WebDom', '$stringToNewUTF8'],
  web_text: function(index) {
    var control = WebDom.controls[index];
    return stringToNewUTF8(control.input ? control.input.value : control.element.textContent);
  },

  web_add_items__deps: ['$WebDom'],
  web_add_items: function(items, size) {
    // Pairs of a list's index and an item, each ended by a zero byte.
    var texts = UTF8Decoder.decode(HEAPU8.subarray(items, items + size)).split('\0');
    for (var i = 0; i + 2 < texts.length; i += 2) {
      var list = WebDom.controls[texts[i]].combo.list;
      var option = document.createElement('li');
      option.setAttribute('role', 'option');
      option.id = list.id + '-' + list.children.length;
      option.textContent = texts[i + 1];
      list.appendChild(option);
    }
  },

  web_set_caption__deps: ['$WebDom'],
  web_set_caption: function(index, caption) {
    WebDom.controls[index].element.textContent = UTF8ToString(caption);
  },

  web_set_fore_color__deps: ['$WebDom'],
  web_set_fore_color: function(index, red, green, blue) {
    WebDom.controls[index].element.style.color = 'rgb(' + red + ', ' + green + ', ' + blue + ')';
  },

  web_set_description__deps: ['$WebDom'],
  web_set_description: function(index, description) {
    // Beside the caption, never in it: a tool tip, and the words assistive
    // technology reads after it.
    var control = WebDom.controls[index];
    var id = control.name + '-description';
    var words = document.getElementById(id);
    if (!words) {
      words = document.createElement('span');
      words.id = id;
      words.hidden = true;
      WebDom.root.appendChild(words);
      control.element.setAttribute('aria-describedby', id);
    }
    words.textContent = UTF8ToString(description);
    control.element.title = words.textContent;
  },

  web_decimal_separator__deps: ['$WebDom', '$stringToNewUTF8'],
  web_decimal_separator: function() {
    return stringToNewUTF8(WebDom.decimalSeparator());
  },

  web_show_error__deps: ['$WebDialog'],
  web_show_error: function(title, message, button) {
    WebDialog.show(UTF8ToString(title), UTF8ToString(message), UTF8ToString(button));
  },

  web_show__deps: ['$WebDom', '$WebLayout'],
  web_announce__deps: ['$WebDom'],
  web_announce: function(words) {
    // Emptied now and filled a moment later, so that the same words again
    // are a change a screen reader speaks.
    words = UTF8ToString(words);
    var region = WebDom.status;
    region.textContent = '';
    clearTimeout(WebDom.announcing);
    WebDom.announcing = setTimeout(function() { region.textContent = words; }, 100);
  },

  web_show__deps: ['$WebDom'],
  web_show: function(first) {
    WebDom.root.hidden = false;
    WebLayout.orderColumn(WebDom.controls);
    WebLayout.chooseLayout();
    window.addEventListener('resize', WebLayout.chooseLayout);
    if (first >= 0) (WebDom.controls[first].input || WebDom.controls[first].element).focus();
    document.documentElement.setAttribute('data-ready', 'true');
    if (window.performance && performance.mark) performance.mark('dremolan-ready');
    // Asked after the first frame, so that neither the start nor, mostly, a
    // first press waits for it.
    // The text is measured again once the first frame is drawn and the
    // fonts are in: on a busy machine the first measure can come before the
    // browser has applied the user's font settings to every caption.
    requestAnimationFrame(function() {
      WebLayout.chooseLayout();
      setTimeout(WebDom.decimalSeparator, 0);
    });
    if (document.fonts && document.fonts.ready) document.fonts.ready.then(WebLayout.chooseLayout);
  },
});
