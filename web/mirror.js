// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds of the program: Qt draws every window into one canvas, which is
// only pixels to the browser. The program tells its accessible objects (AccessibleMirror.cpp,
// the same objects the desktop's screen readers read), and they are mirrored here as
// elements with their roles, names and states, in a region beside the canvas that is not
// drawn but read. Pressing a mirrored control performs the control's own action in the
// program; text entered into a mirrored text box goes into the program's.
'use strict';

(() => {
    const canvas = document.getElementById('qtcanvas');
    const region = document.createElement('div');
    region.id = 'clairdeck-windows';
    region.setAttribute('role', 'region');
    region.setAttribute('aria-label', 'Clairdeck\'s windows');
    // Not drawn, still read: display:none or visibility:hidden would hide it from readers too.
    Object.assign(region.style, {
        position: 'absolute', width: '1px', height: '1px', margin: '-1px', padding: '0',
        border: '0', overflow: 'hidden', clipPath: 'inset(50%)', whiteSpace: 'nowrap',
    });
    canvas.after(region);
    // The canvas takes the keys for the program (Qt makes it contenteditable to receive the
    // clipboard); as an application the reader passes it the keys, and the control focused in
    // the program is named as its active descendant, so moving the focus with Tab is heard.
    canvas.setAttribute('role', 'application');
    canvas.setAttribute('aria-label', 'Clairdeck');

    // Roles whose elements are pressed: buttons, so that a reader's activation and the keys of
    // a button press them.
    const pressed = new Set(['button', 'checkbox', 'radio', 'switch', 'menuitem', 'tab', 'option', 'link', 'combobox']);
    const elements = new Map(); // the program's id of an object -> its element
    let module = null;
    let timer = null;
    let shown = '';
    let readerLost = false;

    // A call into the program with a text, which goes as UTF-16 in the program's memory.
    function callWithText(name, id, text) {
        const bytes = (text.length + 1) * 2;
        const address = module._malloc(bytes);
        try {
            module.stringToUTF16(text, address, bytes);
            return module[name](id, address) !== 0;
        } finally {
            module._free(address);
        }
    }

    function kindOf(node) {
        if (node.role === 'textbox')
            return node.states?.includes('multiLine') ? 'textarea' : 'input';
        if (pressed.has(node.role))
            return `button:${node.role}`;
        if (node.role === 'text')
            return 'text';
        return `div:${node.role}`;
    }

    function setAttribute(element, name, value) {
        if (value === null || value === undefined || value === false) {
            if (element.hasAttribute(name))
                element.removeAttribute(name);
        } else if (element.getAttribute(name) !== String(value)) {
            element.setAttribute(name, String(value));
        }
    }

    function act(element) {
        if (!module || element.getAttribute('aria-disabled') === 'true')
            return;
        if (!callWithText('_clairdeckAccessibleAct', Number(element.dataset.id), ''))
            console.warn(`Clairdeck: "${element.textContent}" could not be pressed`);
        schedule();
    }

    function create(kind) {
        let element;
        if (kind === 'input' || kind === 'textarea') {
            element = document.createElement(kind);
            if (kind === 'input')
                element.type = 'text';
            element.autocomplete = 'off';
            element.addEventListener('input', () => {
                if (module && !callWithText('_clairdeckAccessibleSetValue', Number(element.dataset.id), element.value))
                    console.warn('Clairdeck: the text box takes no text');
                schedule();
            });
            // Enter in a text box presses its window's default button, as in the program.
            element.addEventListener('keydown', (event) => {
                if (event.key !== 'Enter' || kind === 'textarea')
                    return;
                const button = element.closest('[data-window]')?.querySelector('button[data-default]');
                if (button) {
                    event.preventDefault();
                    act(button);
                }
            });
        } else if (kind.startsWith('button:')) {
            element = document.createElement('button');
            element.type = 'button';
            const role = kind.slice('button:'.length);
            if (role !== 'button')
                element.setAttribute('role', role);
            element.addEventListener('click', () => act(element));
        } else {
            element = document.createElement('div');
            const role = kind.slice('div:'.length);
            if (kind !== 'text' && role !== 'generic')
                element.setAttribute('role', role);
        }
        // Controls stay out of the page's Tab order: the keyboard plays the program in the
        // canvas, and a reader reaches them by its own navigation.
        if (kind !== 'text' && !kind.startsWith('div:'))
            element.tabIndex = -1;
        element.dataset.kind = kind;
        return element;
    }

    // The element's children as given, moving only what is out of place, so that a reader's
    // place in what stays is kept.
    function place(parent, children) {
        children.forEach((child, i) => {
            if (parent.children[i] !== child)
                parent.insertBefore(child, parent.children[i] ?? null);
        });
        while (parent.children.length > children.length)
            parent.lastElementChild.remove();
    }

    function update(element, node) {
        const states = new Set(node.states ?? []);
        const kind = element.dataset.kind;
        element.dataset.id = node.id;
        element.id = `clairdeck-object-${node.id}`;
        if (kind === 'input' || kind === 'textarea') {
            setAttribute(element, 'aria-label', node.name || null);
            if (kind === 'input')
                element.type = states.has('password') ? 'password' : 'text';
            // A password box tells only its mask: what is typed here stays as typed.
            if (!states.has('password') && element.value !== (node.value ?? ''))
                element.value = node.value ?? '';
            element.readOnly = states.has('readOnly');
        } else if (kind === 'button:combobox') {
            // A combo box is named by its label and shows its choice.
            setAttribute(element, 'aria-label', node.name || null);
            if (element.textContent !== (node.value ?? node.name))
                element.textContent = node.value ?? node.name;
        } else if (kind === 'text' || kind.startsWith('button:')) {
            if (element.textContent !== node.name)
                element.textContent = node.name;
        } else {
            setAttribute(element, 'aria-label', node.name || null);
        }
        setAttribute(element, 'aria-labelledby', node.labelledBy?.map((id) => `clairdeck-object-${id}`).join(' ') || null);
        const description = node.role.endsWith('dialog') ? (node.value ?? node.description) : node.description;
        setAttribute(element, 'aria-description', description && description !== node.name ? description : null);
        if (['slider', 'progressbar', 'spinbutton', 'scrollbar'].includes(node.role))
            setAttribute(element, 'aria-valuetext', node.value ?? null);
        setAttribute(element, 'aria-disabled', states.has('disabled') ? 'true' : null);
        setAttribute(element, 'data-default', states.has('default') ? '' : null);
        const checked = states.has('mixed') ? 'mixed' : String(states.has('checked'));
        if (node.role === 'button')
            setAttribute(element, 'aria-pressed', states.has('checkable') ? checked : null);
        else
            setAttribute(element, 'aria-checked', states.has('checkable') ? checked : null);
        setAttribute(element, 'aria-selected', ['option', 'tab', 'row', 'cell', 'treeitem'].includes(node.role) ? String(states.has('selected')) : null);
        setAttribute(element, 'aria-expanded', states.has('expandable') ? String(states.has('expanded')) : null);
        setAttribute(element, 'aria-modal', node.role.endsWith('dialog') && states.has('modal') ? 'true' : null);
        // A window behind a modal one cannot be used until the modal one goes.
        element.inert = node.blocked === true;
    }

    // The element of a node and its children's, made or kept; the focused node is noted, the
    // innermost when a container says it has the focus too.
    function build(node, seen, focus, depth = 0) {
        seen.add(node.id);
        const kind = kindOf(node);
        let element = elements.get(node.id);
        if (!element || element.dataset.kind !== kind) {
            element = create(kind);
            elements.set(node.id, element);
        }
        update(element, node);
        if (node.states?.includes('focused') && (focus.id === null || focus.depth < depth))
            Object.assign(focus, { id: element.id, depth });
        const children = (node.children ?? []).map((child) => build(child, seen, focus, depth + 1));
        if (kind.startsWith('div:'))
            place(element, children);
        return element;
    }

    function render(windows) {
        const seen = new Set();
        const focus = { id: null, depth: -1 };
        const readerWasHere = region.contains(document.activeElement) && !lost(document.activeElement);
        // The active window comes first, and the focus is the one in it.
        place(region, windows.map((window) => {
            const element = build(window, seen, focus);
            element.dataset.window = '';
            return element;
        }));
        for (const id of [...elements.keys()]) {
            if (!seen.has(id))
                elements.delete(id);
        }
        setAttribute(canvas, 'aria-activedescendant', focus.id);
        // A reader whose control went (its window closed, or a box came in front of it) is
        // taken where the program puts the focus, as the keyboard is, once it does.
        readerLost ||= readerWasHere && lost(document.activeElement);
        if (readerLost && (!lost(document.activeElement) || focus.id)) {
            readerLost = false;
            if (lost(document.activeElement)) {
                // A container with the focus hands it on to its default button, or its first control.
                const target = document.getElementById(focus.id);
                const control = target.matches('button, input, textarea') ? target
                    : target.querySelector('button[data-default]') ?? target.querySelector('button, input, textarea');
                (control ?? target).focus();
            }
        }
    }

    // The focus is nowhere the reader chose: on the page as a whole, or in a blocked window.
    function lost(element) {
        return !element || element === document.body || (region.contains(element) && element.closest('[inert]') !== null);
    }

    function clear() {
        region.replaceChildren();
        elements.clear();
        shown = '';
        setAttribute(canvas, 'aria-activedescendant', null);
    }

    function refresh() {
        timer = null;
        if (!module || window.clairdeck?.ended) {
            clear();
            return;
        }
        let text;
        try {
            text = module.UTF16ToString(module._clairdeckAccessibleTree());
        } catch (error) {
            // The program has stopped.
            console.warn(`Clairdeck: its windows cannot be read: ${error.message ?? error}`);
            clear();
            return;
        }
        if (text === shown)
            return;
        shown = text;
        render(JSON.parse(text));
    }

    // Changes come in bursts (a window shown is many objects shown): read once they settle.
    function schedule() {
        timer ??= setTimeout(refresh, 50);
    }

    window.clairdeckMirror = {
        region,
        // Called by the program whenever an accessible object changes.
        changed(programModule) {
            module = programModule;
            schedule();
        },
    };
    window.addEventListener('clairdeck-exit', () => {
        clearTimeout(timer);
        timer = null;
        clear();
    });
})();
