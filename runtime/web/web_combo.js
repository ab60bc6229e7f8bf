// An editable combo box in the WAI-ARIA pattern: a text field, a button
// beside it and a list of items under it, which the keyboard and the mouse
// open, move in and take an item from. In a page written at build time its
// elements are there already, and these take them over (web_dom.js).

mergeInto(LibraryManager.library, {
  $WebCombo__deps: ['$WebDom'],
  $WebCombo: {
    make: function(name, caption, buttonName) {
      var input = WebDom.make('input', name);
      var box = WebDom.prerendered ? input.parentNode : document.createElement('div');
      box.classList.add('combo');
      input.type = 'text';
      input.id = name;
      WebDom.setValue(input, caption);
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.setAttribute('role', 'combobox');
      input.setAttribute('aria-autocomplete', 'none');
      input.setAttribute('aria-expanded', 'false');
      input.setAttribute('aria-controls', name + '-list');
      var button = WebDom.within(box, 'button', 'button');
      button.type = 'button';
      button.tabIndex = -1;
      button.classList.add('combo-button');
      button.setAttribute('aria-label', buttonName);
      button.setAttribute('aria-controls', name + '-list');
      button.setAttribute('aria-expanded', 'false');
      var list = WebDom.make('ul', name + '-list');
      list.id = name + '-list';
      list.setAttribute('role', 'listbox');
      // A list that scrolls is a tab stop of its own in Chromium: Tab out of
      // the open list then stopped on it just before the blur hid it.
      list.tabIndex = -1;
      // Set only where it is not: even the same value again makes the
      // browser work out the list's style anew.
      if (!list.hidden) list.hidden = true;
      WebDom.put(box, input);
      WebDom.put(box, button);
      WebDom.put(box, list);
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
});
