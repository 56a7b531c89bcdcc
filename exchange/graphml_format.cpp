// The GraphML writer writes what well-known graph libraries write themselves (keys first, one
// graph, nodes numbered from 1); the reader takes any single graph of simple nodes and edges,
// in any order, with the keys' defaults.
#include "exchange/graphml_format.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <charconv>
#include <vector>

#include "exchange/graphml_texts.h"
#include "model/file_messages.h"
#include "model/poly_graph.h"

namespace {

// The longest piece of a file's own text that is repeated in a message, so that a huge id or value
// does not swamp it.
constexpr std::size_t MaxQuoted = 40;
// Nodes beyond this are only counted: a .tgr holds ten.
constexpr int MaxNodesKept = 1000;

std::string Quoted(const QString& text) {
  return QuotedText(text.toStdString(), MaxQuoted);
}

// The whole trimmed text must be a number: "12 " is read, "12px" is not, because parsing stops
// before the end. std::from_chars takes no leading plus, so one is stepped over; it also ignores
// the locale, so the decimal separator is a point everywhere.
bool ReadNumber(const QString& text, double& value) {
  const std::string number = text.trimmed().toStdString();
  const char* end = number.data() + number.size();
  const char* begin = number.data() + (!number.empty() && number.front() == '+' ? 1 : 0);
  const auto [stop, error] = std::from_chars(begin, end, value);
  return !number.empty() && error == std::errc() && stop == end;
}

// A <key> declaration as read. HasDefault is kept apart from Default so that an empty <default>
// still counts as one.
struct Key {
  QString For;
  QString Name;
  QString Default;
  bool HasDefault = false;
};

// An edge as the file states it, with its ends still as ids. GraphML lets an edge come before its
// nodes, so ids are turned into indices only after the whole file is read.
struct PendingEdge {
  QString Source;
  QString Target;
  QHash<QString, QString> Data;  // by key id
  bool Directed = true;
};

}  // namespace

// Writes the keys, then the nodes, then the edges. The ids d0 to d3 tie each data element to its
// key, so the two places must agree; ParseGraphml goes by the keys' names instead, and so reads
// files with other ids too.
std::string FormatGraphml(const PolyGraph& graph) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  xml.writeStartElement("graphml");
  xml.writeDefaultNamespace("http://graphml.graphdrawing.org/xmlns");
  // The prefix has to be declared before the attribute below uses its namespace, or the stream
  // writer would make up a prefix of its own.
  xml.writeNamespace("http://www.w3.org/2001/XMLSchema-instance", "xsi");
  xml.writeAttribute("http://www.w3.org/2001/XMLSchema-instance", "schemaLocation",
                     "http://graphml.graphdrawing.org/xmlns "
                     "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd");
  // The attributes written after writeEmptyElement belong to that element until the next one
  // begins, so nothing has to be closed here.
  const auto key = [&xml](const char* id, const char* forWhat, const char* name, const char* type) {
    xml.writeEmptyElement("key");
    xml.writeAttribute("id", id);
    xml.writeAttribute("for", forWhat);
    xml.writeAttribute("attr.name", name);
    xml.writeAttribute("attr.type", type);
  };
  key("d0", "node", "x", "double");
  key("d1", "node", "y", "double");
  key("d2", "edge", "weight", "long");
  // Declared only for a graph with costs: the reader takes the mere presence of this key as the
  // sign that the graph has them.
  if (graph.HasCosts) {
    key("d3", "edge", "cost", "long");
  }
  xml.writeStartElement("graph");
  xml.writeAttribute("id", "G");
  xml.writeAttribute("edgedefault", graph.Undirected ? "undirected" : "directed");
  const auto dataElement = [&xml](const char* keyId, long long value) {
    xml.writeStartElement("data");
    xml.writeAttribute("key", keyId);
    xml.writeCharacters(QString::number(value));
    xml.writeEndElement();
  };
  for (int v = 0; v < graph.VertexCount; ++v) {
    xml.writeStartElement("node");
    xml.writeAttribute("id", QString::number(v + 1));
    dataElement("d0", graph.Vertices[v].X);
    dataElement("d1", graph.Vertices[v].Y);
    xml.writeEndElement();
  }
  for (int i = 0; i < graph.VertexCount; ++i) {
    // An undirected edge is written once, from the lower number to the higher; for a digraph every
    // ordered pair is looked at. With three vertices that is 3 pairs against 9, the diagonal
    // included.
    for (int j = graph.Undirected ? i + 1 : 0; j < graph.VertexCount; ++j) {
      if (PolyGraph::IsMissingWeight(graph.Weights[i][j], true)) {
        continue;
      }
      xml.writeStartElement("edge");
      xml.writeAttribute("source", QString::number(i + 1));
      xml.writeAttribute("target", QString::number(j + 1));
      dataElement("d2", graph.Weights[i][j]);
      if (graph.HasCosts) {
        dataElement("d3", graph.Costs[i][j]);
      }
      xml.writeEndElement();
    }
  }
  xml.writeEndElement();  // graph
  xml.writeEndElement();  // graphml
  xml.writeEndDocument();
  return bytes.toStdString();
}

// Reads in two passes. The loop collects keys, nodes and edges as raw text, since they may come in
// any order; after it, data is matched to the keys, ids become vertex indices and texts become
// numbers. The first problem found ends the reading with nothing returned.
std::optional<ExchangeGraph> ParseGraphml(std::string_view bytes, std::string& problem) {
  QXmlStreamReader xml(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  QHash<QString, Key> keys;
  QHash<QString, int> nodes;
  std::vector<QHash<QString, QString>> nodeData;
  std::vector<PendingEdge> edges;
  int graphs = 0;
  int nodeCount = 0;
  bool directedDefault = true;
  bool inGraph = false;
  bool sawGraphml = false;
  // Not null exactly while inside a kept node or an edge. It points into the last element of
  // nodeData or edges, which is sound because neither vector grows until the item's end tag has
  // cleared it.
  QHash<QString, QString>* dataTarget = nullptr;  // the node's or edge's data being read
  // How many other elements are open inside the current node or edge, so that a nested end tag,
  // even one named "node", is not taken for the item's own.
  int depthInItem = 0;
  QString keyOpen;  // the key whose <default> may follow

  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      const QString name = xml.name().toString();
      const QXmlStreamAttributes attributes = xml.attributes();
      if (name == u"graphml") {
        sawGraphml = true;
      } else if (name == u"key") {
        Key key;
        // A key for nothing in particular is for everything.
        key.For = attributes.hasAttribute("for") ? attributes.value("for").toString()
                                                 : QStringLiteral("all");
        key.Name = attributes.value("attr.name").toString();
        keyOpen = attributes.value("id").toString();
        keys.insert(keyOpen, key);
      } else if (name == u"default" && !keyOpen.isEmpty()) {
        Key& key = keys[keyOpen];
        // Reads up to and including </default>, so the loop never sees that end tag. The same
        // holds for the data elements below.
        key.Default = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        key.HasDefault = true;
      } else if (name == u"graph") {
        // The order matters: for a graph inside a graph the count is not raised and inGraph is
        // still true, which selects the message. A second graph after the first has closed finds
        // inGraph false and raises the count to 2.
        if (inGraph || ++graphs > 1) {
          problem = Said(inGraph ? GraphmlTexts::GraphInGraph : GraphmlTexts::TwoGraphs);
          return std::nullopt;
        }
        inGraph = true;
        const QString kind = attributes.value("edgedefault").toString();
        if (kind != u"directed" && kind != u"undirected") {
          problem = kind.isEmpty() ? Said(GraphmlTexts::NoEdgeDefault)
                                   : Said(GraphmlTexts::BadEdgeDefault, {Quoted(kind)});
          return std::nullopt;
        }
        directedDefault = kind == u"directed";
      } else if (name == u"node" && inGraph && dataTarget == nullptr) {
        const QString id = attributes.value("id").toString();
        // Edges refer to nodes by id, so a repeated id would make their ends ambiguous.
        if (nodes.contains(id)) {
          problem = Said(GraphmlTexts::TwiceDescribed, {Quoted(id)});
          return std::nullopt;
        }
        ++nodeCount;
        // Node v's data is at nodeData[v], and nodes maps its id to the same v. Beyond the limit
        // neither grows, but nodeCount goes on, so the refusal can still name the real number.
        if (nodeCount <= MaxNodesKept) {
          nodes.insert(id, nodeCount - 1);
          nodeData.emplace_back();
          dataTarget = &nodeData.back();
        } else {
          // Skips through the node's end tag, so dataTarget stays null and the next node is
          // recognised.
          xml.skipCurrentElement();
          continue;
        }
        depthInItem = 0;
      } else if (name == u"edge" && inGraph && dataTarget == nullptr) {
        // Bounds the memory a file can take before its vertex count is judged.
        if (edges.size() > static_cast<std::size_t>(MaxNodesKept) * MaxNodesKept) {
          problem = Said(GraphmlTexts::TooManyEdges);
          return std::nullopt;
        }
        PendingEdge edge;
        edge.Source = attributes.value("source").toString();
        edge.Target = attributes.value("target").toString();
        edge.Directed = directedDefault;
        // The edge's own attribute overrides the graph's edgedefault.
        if (attributes.hasAttribute("directed")) {
          edge.Directed = attributes.value("directed") == u"true";
        }
        edges.push_back(std::move(edge));
        dataTarget = &edges.back().Data;
        depthInItem = 0;
      } else if (name == u"hyperedge") {
        problem = Said(GraphmlTexts::Hyperedge);
        return std::nullopt;
      } else if (name == u"data" && dataTarget != nullptr) {
        const QString key = attributes.value("key").toString();
        // Stored by key id without checking that the key exists, because its declaration may still
        // follow. A repeated key within one item replaces the earlier value.
        dataTarget->insert(key, xml.readElementText(QXmlStreamReader::IncludeChildElements));
        continue;
      } else if (dataTarget != nullptr) {
        // Any other element within the item, such as a port or a description, is passed over; only
        // its depth is tracked.
        ++depthInItem;
      }
    } else if (token == QXmlStreamReader::EndElement) {
      const QString name = xml.name().toString();
      if (name == u"key") {
        keyOpen.clear();
      } else if (dataTarget != nullptr && depthInItem > 0) {
        --depthInItem;
      } else if (name == u"node" || name == u"edge") {
        dataTarget = nullptr;
      } else if (name == u"graph") {
        inGraph = false;
      }
    }
  }
  // An XML error also ends the loop, so this must come before anything is made of the data
  // collected. A refusal for content met earlier has already returned.
  if (xml.hasError()) {
    problem = Said(GraphmlTexts::NotXml, {std::to_string(xml.lineNumber()),
                                          QuotedText(xml.errorString().toStdString(), 80)});
    return std::nullopt;
  }
  if (!sawGraphml || graphs == 0) {
    problem = Said(GraphmlTexts::NoGraph);
    return std::nullopt;
  }

  // What each key means, by its id.
  const auto keyValue = [&keys](const QHash<QString, QString>& data, const QString& forWhat,
                                const char* attribute) -> std::optional<QString> {
    // Looks for keys by attribute name that are declared for this kind of element or for all. The
    // item's own value comes before the key's default. A data element that is present but empty
    // counts as a value, so a number read from it is refused rather than replaced by the default.
    for (auto key = keys.cbegin(); key != keys.cend(); ++key) {
      if (key->Name != QLatin1String(attribute) || (key->For != forWhat && key->For != u"all")) {
        continue;
      }
      const auto value = data.constFind(key.key());
      if (value != data.cend()) {
        return *value;
      }
      if (key->HasDefault) {
        return key->Default;
      }
    }
    return std::nullopt;
  };

  ExchangeGraph graph;
  graph.VertexCount = nodeCount;
  // Must come before the loops below: they index nodeData by v, which is filled only up to
  // MaxNodesKept, and look up ids that may not have been kept.
  if (nodeCount > MaxVertices) {
    return graph;  // refused with its count
  }
  for (auto key = keys.cbegin(); key != keys.cend(); ++key) {
    // A declared cost key is enough, even if no edge carries a value for it.
    graph.HasCosts = graph.HasCosts || (key->Name == u"cost" && key->For != u"node");
  }
  graph.Positions.resize(static_cast<std::size_t>(nodeCount));
  for (int v = 0; v < nodeCount; ++v) {
    const QHash<QString, QString>& data = nodeData[static_cast<std::size_t>(v)];
    const std::optional<QString> x = keyValue(data, "node", "x");
    const std::optional<QString> y = keyValue(data, "node", "y");
    ExchangePosition p;
    // A position needs both coordinates; a node with only one of them is treated as having none,
    // not as an error.
    if (x && y) {
      if (!ReadNumber(*x, p.X) || !ReadNumber(*y, p.Y)) {
        problem = Said(GraphmlTexts::BadCoordinates, {VertexName(v), Quoted(*x), Quoted(*y)});
        return std::nullopt;
      }
      graph.Positions[static_cast<std::size_t>(v)] = p;
    }
  }
  bool anyDirected = false;
  bool anyUndirected = false;
  for (const PendingEdge& edge : edges) {
    const auto tail = nodes.constFind(edge.Source);
    const auto head = nodes.constFind(edge.Target);
    if (tail == nodes.cend() || head == nodes.cend()) {
      problem = Said(GraphmlTexts::NoSuchVertex,
                     {Quoted(tail == nodes.cend() ? edge.Source : edge.Target)});
      return std::nullopt;
    }
    (edge.Directed ? anyDirected : anyUndirected) = true;
    ExchangeArc arc;
    arc.Tail = *tail;
    arc.Head = *head;
    std::optional<QString> weight = keyValue(edge.Data, "edge", "weight");
    // "weight" comes first and "capacity" is a fallback. A weight key with a default therefore
    // hides a capacity stated on the edge. With neither, the arc keeps its initial Capacity.
    if (!weight) {
      weight = keyValue(edge.Data, "edge", "capacity");
    }
    const std::string name = "(" + VertexName(arc.Tail) + ", " + VertexName(arc.Head) + ")";
    if (weight && !ReadNumber(*weight, arc.Capacity)) {
      problem = Said(GraphmlTexts::BadWeight, {name, Quoted(*weight)});
      return std::nullopt;
    }
    if (const std::optional<QString> cost = keyValue(edge.Data, "edge", "cost")) {
      double value = 0;
      if (!ReadNumber(*cost, value)) {
        problem = Said(GraphmlTexts::BadCost, {name, Quoted(*cost)});
        return std::nullopt;
      }
      arc.Cost = value;
    }
    graph.Arcs.push_back(arc);
  }
  // Judged by the edges as read, not by edgedefault: a "directed" graph whose only edge says
  // directed="false" comes out undirected and not mixed.
  graph.Mixed = anyDirected && anyUndirected;
  // With no edges at all, edgedefault decides. With both kinds present, Undirected and Mixed are
  // both true.
  graph.Undirected = anyUndirected || (!anyDirected && !directedDefault);
  return graph;
}
