// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CursorList: a doubly linked list that remembers the element it visited last, so that a walk
// through it in order costs one step per element. Appending is constant time; elements never
// move once appended, so references to them stay valid until the list is cleared.
#include <cstddef>
#include <utility>

namespace velto::journal {

template <typename T>
class CursorList {
 public:
  CursorList() { m_sentinel.Prev = m_sentinel.Next = &m_sentinel; }
  ~CursorList() { Clear(); }
  CursorList(const CursorList&) = delete;
  CursorList& operator=(const CursorList&) = delete;
  CursorList(CursorList&& other) noexcept : CursorList() { TakeFrom(other); }
  CursorList& operator=(CursorList&& other) noexcept {
    if (this != &other) {
      Clear();
      TakeFrom(other);
    }
    return *this;
  }

  std::size_t Count() const { return m_count; }

  T& Append(T value) {
    auto* node = new ValueNode(std::move(value), m_sentinel.Prev, &m_sentinel);
    m_sentinel.Prev->Next = node;
    m_sentinel.Prev = node;
    ++m_count;
    if (m_cursor == nullptr) {
      m_cursor = node;
      m_cursorIndex = m_count;
    }
    return node->Value;
  }

  // Element k, counted from 1; k must lie within 1 to Count(). The walk starts at whichever of
  // the first element, the remembered one and the last is nearest (the last only when strictly
  // nearer than both others, the first only when strictly nearer than the remembered one).
  T& At(std::size_t k) const {
    const std::size_t fromFirst = k - 1;
    const std::size_t fromLast = m_count - k;
    const std::size_t fromCursor = k > m_cursorIndex ? k - m_cursorIndex : m_cursorIndex - k;
    Link* node = nullptr;
    if (fromLast < fromFirst && fromLast < fromCursor) {
      node = m_sentinel.Prev;
      for (std::size_t i = m_count; i > k; --i) node = node->Prev;
      m_lastSteps = fromLast;
    } else if (fromFirst < fromCursor) {
      node = m_sentinel.Next;
      for (std::size_t i = 1; i < k; ++i) node = node->Next;
      m_lastSteps = fromFirst;
    } else {
      node = m_cursor;
      for (std::size_t i = m_cursorIndex; i < k; ++i) node = node->Next;
      for (std::size_t i = m_cursorIndex; i > k; --i) node = node->Prev;
      m_lastSteps = fromCursor;
    }
    m_cursor = node;
    m_cursorIndex = k;
    return static_cast<ValueNode*>(node)->Value;
  }

  T& Last() const { return At(m_count); }

  // How many links the latest At() followed; lets callers check that their access pattern
  // walks as cheaply as intended.
  std::size_t LastSteps() const { return m_lastSteps; }
  std::size_t RememberedIndex() const { return m_cursorIndex; }

  void Clear() {
    Link* node = m_sentinel.Next;
    while (node != &m_sentinel) {
      Link* next = node->Next;
      delete static_cast<ValueNode*>(node);
      node = next;
    }
    m_sentinel.Prev = m_sentinel.Next = &m_sentinel;
    m_count = 0;
    m_cursor = nullptr;
    m_cursorIndex = 0;
    m_lastSteps = 0;
  }

  template <typename F>
  void ForEach(F&& visit) const {
    for (Link* node = m_sentinel.Next; node != &m_sentinel; node = node->Next) {
      visit(static_cast<ValueNode*>(node)->Value);
    }
  }

 private:
  struct Link {
    Link* Prev = nullptr;
    Link* Next = nullptr;
  };
  struct ValueNode : Link {
    ValueNode(T value, Link* prev, Link* next) : Link{prev, next}, Value(std::move(value)) {}
    T Value;
  };

  void TakeFrom(CursorList& other) {
    if (other.m_count == 0) return;
    m_sentinel.Next = other.m_sentinel.Next;
    m_sentinel.Prev = other.m_sentinel.Prev;
    m_sentinel.Next->Prev = &m_sentinel;
    m_sentinel.Prev->Next = &m_sentinel;
    m_count = other.m_count;
    m_cursor = other.m_cursor;
    m_cursorIndex = other.m_cursorIndex;
    other.m_sentinel.Prev = other.m_sentinel.Next = &other.m_sentinel;
    other.m_count = 0;
    other.m_cursor = nullptr;
    other.m_cursorIndex = 0;
  }

  Link m_sentinel;
  std::size_t m_count = 0;
  mutable Link* m_cursor = nullptr;
  mutable std::size_t m_cursorIndex = 0;
  mutable std::size_t m_lastSteps = 0;
};

}  // namespace velto::journal
