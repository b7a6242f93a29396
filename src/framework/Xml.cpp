/*
 * Wraps pugixml nodes as XmlNode values that pair a raw node pointer with a shared pointer to the
 * owning pugi document, so a node keeps its tree alive after the XmlDocument has loaded another
 * one. Each node method first throws NilObjectException on a nil node, then rebuilds a
 * pugi::xml_node from the pointer through Node(). XmlDocument swaps in a fresh tree on every load
 * instead of clearing the old one. XQL collects raw node pointers into an XmlNodeList that holds
 * the same document pointer.
 */
#include "framework/Xml.h"

#include <pugixml.hpp>
#include <sstream>

namespace fw {
namespace {
// Text crosses into and out of pugixml as UTF-8 in both directions.
std::string U8(const QString& s) { return s.toStdString(); }
QString Q(const char* s) { return QString::fromUtf8(s); }
}  // namespace

pugi::xml_node XmlNode::Node() const { return pugi::xml_node(mNode); }

QString XmlNode::Name() const {
  if (!mNode) throw NilObjectException("XmlNode: nil");
  const pugi::xml_node n = Node();
  // Text and CDATA nodes both report the fixed name "#text".
  if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) return "#text";
  return Q(n.name());
}

QString XmlNode::Value() const {
  if (!mNode) throw NilObjectException("XmlNode: nil");
  const pugi::xml_node n = Node();
  if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) return Q(n.value());
  // An element gives the value of its first text or CDATA child, or an empty string when it has
  // none.
  return Q(n.child_value());
}

void XmlNode::SetValue(const QString& text) {
  if (!mNode) throw NilObjectException("XmlNode: nil");
  Node().set_value(U8(text).c_str());
}

QString XmlNode::GetAttribute(const QString& name) const {
  if (!mNode) throw NilObjectException("XmlNode: nil");
  return Q(Node().attribute(U8(name).c_str()).value());
}

void XmlNode::SetAttribute(const QString& name, const QString& value) {
  if (!mNode) throw NilObjectException("XmlNode: nil");
  pugi::xml_node n = Node();
  const std::string key = U8(name);
  pugi::xml_attribute a = n.attribute(key.c_str());
  // An existing attribute of that name is reused, so setting the same name twice leaves a single
  // attribute.
  if (!a) a = n.append_attribute(key.c_str());
  a.set_value(U8(value).c_str());
}

int XmlNode::ChildCount() const {
  if (!mNode) throw NilObjectException("XmlNode: nil");
  int n = 0;
  // Text children count as well as elements, so ChildCount and Child use the same numbering.
  for (pugi::xml_node c = Node().first_child(); c; c = c.next_sibling()) ++n;
  return n;
}

XmlNode XmlNode::Child(int index) const {
  if (!mNode) throw NilObjectException("XmlNode: nil");
  int i = 0;
  // The walk is linear in the index; a negative index or one past the end returns nil, so Child(2)
  // of a node with two children is nil.
  for (pugi::xml_node c = Node().first_child(); c; c = c.next_sibling(), ++i)
    if (i == index) return XmlNode(mDoc, c.internal_object());
  return {};
}

XmlNode XmlNode::FirstChild() const { return Child(0); }

XmlNode XmlNode::Parent() const {
  if (!mNode) throw NilObjectException("XmlNode: nil");
  pugi::xml_node p = Node().parent();
  // The document node is hidden, so the document element's Parent is nil too.
  if (!p || p.type() == pugi::node_document) return {};
  return XmlNode(mDoc, p.internal_object());
}

XmlNode XmlNode::AppendElement(const QString& name) {
  if (!mNode) throw NilObjectException("XmlNode: nil");
  pugi::xml_node c = Node().append_child(U8(name).c_str());
  if (!c) throw XmlException("Cannot append " + name);
  return XmlNode(mDoc, c.internal_object());
}

XmlNode XmlNode::AppendText(const QString& text) {
  if (!mNode) throw NilObjectException("XmlNode: nil");
  pugi::xml_node c = Node().append_child(pugi::node_pcdata);
  if (!c) throw XmlException("Cannot append a text");
  c.set_value(U8(text).c_str());
  return XmlNode(mDoc, c.internal_object());
}

XmlNodeList XmlNode::XQL(const QString& query) const {
  if (!mNode) throw NilObjectException("XmlNode: nil");
  XmlNodeList list;
  list.mDoc = mDoc;
  try {
    const pugi::xpath_node_set set = Node().select_nodes(U8(query).c_str());
    // Attribute results carry no node and are dropped, so only nodes reach the list.
    for (const pugi::xpath_node& x : set)
      if (x.node()) list.mNodes.push_back(x.node().internal_object());
  } catch (const pugi::xpath_exception& e) {
    throw XmlException(QString::fromUtf8(e.what()));
  }
  return list;
}

XmlNode XmlNodeList::Item(int index) const {
  if (index < 0 || index >= Length())
    throw OutOfBoundsException(QString("XmlNodeList.Item %1 of %2").arg(index).arg(Length()));
  return XmlNode(mDoc, mNodes[size_t(index)]);
}

XmlDocument::XmlDocument() : mDoc(std::make_shared<pugi::xml_document>()) {}

void XmlDocument::LoadXml(const QString& text) {
  // A fresh tree: nodes handed out earlier keep the old one alive.
  mDoc = std::make_shared<pugi::xml_document>();
  const pugi::xml_parse_result r = mDoc->load_string(U8(text).c_str());
  if (!r) throw XmlException(QString::fromUtf8(r.description()));
}

void XmlDocument::LoadFile(const QString& path) {
  mDoc = std::make_shared<pugi::xml_document>();
  // The path is passed in the local 8-bit encoding.
  const pugi::xml_parse_result r = mDoc->load_file(path.toLocal8Bit().constData());
  if (!r) {
    // A failed load leaves an empty tree, not whatever was partly parsed.
    mDoc = std::make_shared<pugi::xml_document>();
    throw XmlException(QString::fromUtf8(r.description()));
  }
}

QString XmlDocument::ToString() const {
  std::ostringstream out;
  // format_raw writes no indentation or line breaks.
  mDoc->save(out, "", pugi::format_raw);
  return QString::fromStdString(out.str());
}

XmlNode XmlDocument::DocumentElement() const {
  pugi::xml_node e = mDoc->document_element();
  if (!e) return {};
  return XmlNode(mDoc, e.internal_object());
}

XmlNode XmlDocument::Root() const { return XmlNode(mDoc, mDoc->internal_object()); }

}  // namespace fw
