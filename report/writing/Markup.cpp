// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/writing/Markup.h"

namespace report {

// Builds markup by appending to one string while a stack, m_open, remembers the elements still to
// be closed. A start tag is first written without its closing bracket and kept in m_pendingTag, so
// that attribute() can add to it; the next call that writes anything else goes through
// finishStartTag, which completes the tag and, for an element with content, pushes it on the
// stack. Line breaks depend on the layout: inside a tree they come before a tag, elsewhere after
// it. Names are kept as pointers until end(), so they must outlive the element, as string literals
// do.
Markup &Markup::start(const char *name, Layout layout)
{
    startTag(name, layout);
    m_pending = Pending::Element;
    return *this;
}

// Closes the innermost open element, whichever call opened it. Tags from empty() and htmlVoid()
// never enter the stack, so an end() meant for one of them would close the element around it.
Markup &Markup::end()
{
    finishStartTag();
    Q_ASSERT_X(!m_open.isEmpty(), "Markup::end", "no element is open");
    const Open element = m_open.takeLast();
    // In a tree, <g> holding a <rect/> gets its end tag on a new line, while an element with no
    // children, or with text, is closed on the same line.
    if (element.treeLevel >= 0 && element.holdsElements && !element.holdsText)
        newLineAt(element.treeLevel);
    m_markup += QLatin1String("</") + QLatin1String(element.name) + QLatin1Char('>');
    if (element.treeLevel < 0 && element.layout != Layout::Inline)
        m_markup += QLatin1Char('\n');
    return *this;
}

Markup &Markup::empty(const char *name, Layout layout)
{
    startTag(name, layout);
    m_pending = Pending::Empty;
    return *this;
}

Markup &Markup::htmlVoid(const char *name, Layout layout)
{
    startTag(name, layout);
    m_pending = Pending::Void;
    return *this;
}

// Must directly follow start(), empty(), htmlVoid() or another attribute(): once text or a child
// is written the tag is complete. Only the value is escaped, not the name.
Markup &Markup::attribute(const char *name, const QString &value)
{
    Q_ASSERT_X(m_pending != Pending::None, "Markup::attribute", "no start tag is open");
    m_markup += QLatin1Char(' ') + QLatin1String(name) + QLatin1String("=\"");
    escape(value, true);
    m_markup += QLatin1Char('"');
    return *this;
}

Markup &Markup::text(const QString &text)
{
    finishStartTag();
    escape(text, false);
    heldText();
    return *this;
}

Markup &Markup::trusted(const QString &markup)
{
    finishStartTag();
    m_markup += markup;
    heldText();
    return *this;
}

Markup &Markup::element(const char *name, Layout layout, const QString &text)
{
    return start(name, layout).text(text).end();
}

Markup &Markup::endLine()
{
    finishStartTag();
    m_markup += QLatin1Char('\n');
    return *this;
}

QByteArray Markup::toUtf8() const
{
    Q_ASSERT_X(m_open.isEmpty() && m_pending == Pending::None, "Markup::toUtf8",
               "an element is still open");
    return m_markup.toUtf8();
}

void Markup::startTag(const char *name, Layout layout)
{
    finishStartTag();
    const int parentLevel = m_open.isEmpty() ? -1 : m_open.last().treeLevel;
    // A child in a tree is one level below its parent whatever its own layout. Outside a tree only
    // Layout::Tree begins one, at level 0; everything else gets -1.
    const int level = parentLevel >= 0 ? parentLevel + 1 : (layout == Layout::Tree ? 0 : -1);
    const bool inText = !m_open.isEmpty() && m_open.last().holdsText;
    if (level >= 0 && !inText)
        newLineAt(level);
    if (!m_open.isEmpty())
        m_open.last().holdsElements = true;
    m_markup += QLatin1Char('<') + QLatin1String(name);
    m_pendingTag = Open{ name, layout, level };
}

void Markup::finishStartTag()
{
    // With no tag pending this does nothing, so every writer can call it first without checking.
    if (m_pending == Pending::None)
        return;
    const bool element = m_pending == Pending::Element;
    m_markup += m_pending == Pending::Empty ? QLatin1String("/>") : QLatin1String(">");
    m_pending = Pending::None;
    // A tree breaks lines before its tags, so the layout's own break after the tag is switched off
    // there; otherwise blank lines would appear.
    const Layout layout = m_pendingTag.treeLevel < 0 ? m_pendingTag.layout : Layout::Inline;
    if (element)
        m_open << m_pendingTag;
    // An empty element's tag is also its end tag.
    if (layout == Layout::Block || (!element && layout == Layout::Line))
        m_markup += QLatin1Char('\n');
}

void Markup::heldText()
{
    if (!m_open.isEmpty())
        m_open.last().holdsText = true;
}

void Markup::newLineAt(int treeLevel)
{
    m_markup += QLatin1Char('\n');
    m_markup += QString(4 * treeLevel, QLatin1Char(' '));
}

void Markup::escape(const QString &text, bool inAttribute)
{
    m_markup.reserve(m_markup.size() + text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '<':
            m_markup += QLatin1String("&lt;");
            break;
        case '>':
            m_markup += QLatin1String("&gt;");
            break;
        case '&':
            m_markup += QLatin1String("&amp;");
            break;
        case '"':
            m_markup += QLatin1String("&quot;");
            break;
        // A value's line breaks and tabs would be read as blanks, and a carriage return as a
        // line break anywhere.
        case '\t':
            m_markup += inAttribute ? QLatin1String("&#9;") : QLatin1String("\t");
            break;
        case '\n':
            m_markup += inAttribute ? QLatin1String("&#10;") : QLatin1String("\n");
            break;
        case '\r':
            m_markup += QLatin1String("&#13;");
            break;
        default:
            // A character beyond U+FFFF takes two units and both must be copied together: U+1F600
            // is D83D DE00. A lone D83D falls through to the next branch and becomes U+FFFD.
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                m_markup += c;
                m_markup += text[++i];
            } else if (c.unicode() < 0x20 || c.isSurrogate() || c.unicode() >= 0xFFFE) {
                // XML cannot hold these in any form; printable() has already replaced those
                // that come from the files, and the page stays well-formed with any other.
                m_markup += QChar::ReplacementCharacter;
            } else {
                m_markup += c;
            }
        }
    }
}

} // namespace report
