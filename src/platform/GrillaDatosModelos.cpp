/*
 * Holds a result set as packed text and presents it as a tree of headings and rows without moving
 * the rows themselves. ModeloTablaDatos links designed columns to the table's fields and answers
 * cell queries; ProxyGruposDatos, on top of it, keeps a sorted list of row numbers and a tree of
 * nodes, each covering a stretch of that list. A reset of the model makes the proxy sort and split
 * again, and its indexes map back through the list to a data row. The links must be renewed before
 * that reset ends, because the proxy reads cells as soon as it is signalled.
 */
#include "GrillaDatosModelos.h"

#include <QDate>
#include <algorithm>
#include <limits>

#include "Cp1252.h"

namespace {
namespace GrillaDatosModelosInterno {

// "dd/mm/yyyy" with an optional " hh:nn" as one number that sorts in time order; -1 when it is no date.
qint64 ClaveFecha(QStringView texto)
{
    // 17/12/2026 18:30 becomes 20261217 followed by its 1110 minutes in four digits, 202612171110;
    // a date alone ends in 0000. Such values stay far below 2^53, so the later turn into double is
    // exact. Seconds are not read.
    texto = texto.trimmed();
    if (texto.size() < 10 || texto[2] != u'/' || texto[5] != u'/')
        return -1;
    bool d = false, m = false, a = false;
    const qint64 dia = texto.mid(0, 2).toInt(&d), mes = texto.mid(3, 2).toInt(&m), anio = texto.mid(6, 4).toInt(&a);
    if (!d || !m || !a)
        return -1;
    qint64 minutos = 0;
    if (texto.size() >= 16 && texto[13] == u':')
        minutos = texto.mid(11, 2).toInt() * 60 + texto.mid(14, 2).toInt();
    return ((anio * 100 + mes) * 100 + dia) * 10000 + minutos;
}

// Text that is no number, an empty cell included, ranks as minus infinity and so comes first in
// ascending order.
double ClaveNumero(QStringView texto) { return CifraDeTexto(texto).value_or(-std::numeric_limits<double>::infinity()); }

// What rows are compared by in one column: numbers, dates or texts.
struct ClaveColumna {
    TipoColumnaDatos tipo = TipoColumnaDatos::Texto;
    bool descendente = false;
    // One of the two lists is filled: numeros for numbers and dates, textos for the rest, both
    // indexed by data row. The texts are views, so the keys must not outlive the model's present
    // rows and columns; Ordenar drops them on return.
    std::vector<double> numeros;
    std::vector<QStringView> textos;

    int Comparar(int a, int b) const
    {
        int r;
        if (!numeros.empty()) {
            const double x = numeros[std::size_t(a)], y = numeros[std::size_t(b)];
            r = x < y ? -1 : (y < x ? 1 : 0);
        } else {
            r = textos[std::size_t(a)].compare(textos[std::size_t(b)], Qt::CaseInsensitive);
        }
        return descendente ? -r : r;
    }
};

ClaveColumna Claves(const ModeloTablaDatos& modelo, int columna, bool descendente)
{
    // Keys are worked out once per row, so a sort does not parse the same number or date again in
    // each comparison.
    ClaveColumna clave;
    clave.descendente = descendente;
    const int filas = modelo.rowCount();
    const TipoColumnaDatos tipo = modelo.Columnas().at(columna).Tipo;
    if (tipo == TipoColumnaDatos::Numero || tipo == TipoColumnaDatos::Fecha) {
        clave.numeros.resize(std::size_t(filas));
        for (int f = 0; f < filas; ++f)
            clave.numeros[std::size_t(f)] = tipo == TipoColumnaDatos::Numero ? ClaveNumero(modelo.Valor(f, columna))
                                                                            : double(ClaveFecha(modelo.Valor(f, columna)));
    } else {
        clave.textos.resize(std::size_t(filas));
        for (int f = 0; f < filas; ++f)
            clave.textos[std::size_t(f)] = modelo.TextoMostrado(f, columna);
    }
    return clave;
}

} // namespace GrillaDatosModelosInterno
} // namespace

std::optional<double> CifraDeTexto(QStringView texto)
{
    texto = texto.trimmed();
    // Whole numbers of up to 15 digits, the most common, are read here.
    const qsizetype signo = texto.startsWith(u'-') ? 1 : 0;
    if (texto.size() > signo && texto.size() <= signo + 15) {
        qint64 entero = 0;
        qsizetype i = signo;
        for (; i < texto.size() && texto[i] >= u'0' && texto[i] <= u'9'; ++i)
            entero = entero * 10 + (texto[i].unicode() - u'0');
        if (i == texto.size())
            return signo ? -double(entero) : double(entero);
    }
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    return ok ? std::optional<double>(valor) : std::nullopt;
}

// ---- TablaTexto

TablaTexto::TablaTexto(QStringList nombres) : m_nombres(std::move(nombres)) {}

int TablaTexto::Columna(const QString& nombre) const
{
    for (int c = 0; c < m_nombres.size(); ++c)
        if (m_nombres[c].compare(nombre, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// The size of m_texto is the room available and m_usado the part filled, so the size does not tell
// how much text there is.
void TablaTexto::Crecer(qsizetype largo)
{
    // Room doubles, as append would give it.
    m_texto.resize(std::max({m_usado + largo, 2 * m_texto.size(), m_texto.capacity()}));
}

void TablaTexto::CerrarLargo(std::size_t fin)
{
    // The copy happens once: afterwards the long list holds at least the end pushed below, so this
    // test fails on later calls.
    if (m_finLargo.empty()) {   // a row past 65,535 characters: every cell's end in four bytes
        m_finLargo.assign(m_finCorto.begin(), m_finCorto.end());
        m_finCorto = {};
    }
    m_finLargo.push_back(std::uint32_t(fin));
}

void TablaTexto::Reservar(int filas, qsizetype caracteres)
{
    m_inicioFila.reserve(std::size_t(filas));
    m_finCorto.reserve(std::size_t(filas) * std::size_t(m_nombres.size()));
    m_texto.reserve(caracteres);
}

void TablaTexto::Ajustar()
{
    // The unused room is cut off first, since squeeze releases just what lies beyond the size.
    m_texto.resize(m_usado);
    m_texto.squeeze();
    m_inicioFila.shrink_to_fit();
    m_finCorto.shrink_to_fit();
    m_finLargo.shrink_to_fit();
}

qsizetype TablaTexto::Memoria() const
{
    return m_texto.capacity() * qsizetype(sizeof(QChar))
           + qsizetype(m_inicioFila.capacity() * sizeof(std::uint32_t) + m_finCorto.capacity() * sizeof(std::uint16_t)
                       + m_finLargo.capacity() * sizeof(std::uint32_t));
}

// ---- ModeloTablaDatos

ModeloTablaDatos::ModeloTablaDatos(QObject* padre) : QAbstractTableModel(padre) { m_negrita.setBold(true); }

void ModeloTablaDatos::FijarColumnas(const QList<ColumnaGrillaDatos>& columnas)
{
    beginResetModel();
    m_columnas = columnas;
    // Renewed inside the reset, because endResetModel makes the proxy sort and read cells at once.
    Enlazar();
    endResetModel();
}

void ModeloTablaDatos::CambiarColumna(int columna, const ColumnaGrillaDatos& diseno)
{
    m_columnas[columna] = diseno;
    Enlazar();
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, columna), index(rowCount() - 1, columna));
    Q_EMIT headerDataChanged(Qt::Horizontal, columna, columna);
}

int ModeloTablaDatos::ColumnaDeCampo(const QString& campo) const
{
    for (int c = 0; c < m_columnas.size(); ++c)
        if (m_columnas[c].Campo.compare(campo, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void ModeloTablaDatos::FijarDatos(TablaTexto datos)
{
    beginResetModel();
    m_datos = std::move(datos);
    Enlazar();
    endResetModel();
}

void ModeloTablaDatos::FijarCampoVistaPrevia(const QString& campo)
{
    m_campoVistaPrevia = campo;
    Enlazar();
}

void ModeloTablaDatos::Enlazar()
{
    // One entry per designed column with the number of its field in the table, or -1 when the
    // result set lacks it. Must run after a change of columns, rows or preview field, since the
    // links depend on all three.
    m_enlace.assign(std::size_t(m_columnas.size()), -1);
    for (int c = 0; c < m_columnas.size(); ++c)
        m_enlace[std::size_t(c)] = m_datos.Columna(m_columnas[c].Campo);
    m_columnaVistaPrevia = m_campoVistaPrevia.isEmpty() ? -1 : m_datos.Columna(m_campoVistaPrevia);
}

const IconoColumnaDatos* ModeloTablaDatos::Icono(int columna, QStringView valor) const
{
    // The stored value is compared exactly, case included, and the first match wins. The pointer
    // leads into m_columnas, so it is good only until the designs change.
    for (const IconoColumnaDatos& icono : m_columnas[columna].Iconos)
        if (icono.Valor == valor)
            return &icono;
    return nullptr;
}

QStringView ModeloTablaDatos::TextoMostrado(int fila, int columna) const
{
    const QStringView valor = Valor(fila, columna);
    const ColumnaGrillaDatos& c = m_columnas[columna];
    // Grouping, the sorting of texts and the display role all read cells through here, so a
    // heading says the same as the cells below it.
    if (c.Tipo == TipoColumnaDatos::Icono) {
        const IconoColumnaDatos* icono = Icono(columna, valor);
        return icono && c.MostrarDescripcion ? QStringView(icono->Descripcion) : QStringView();
    }
    if (c.Tipo == TipoColumnaDatos::Casilla)
        return QStringView();
    return valor;
}

int ModeloTablaDatos::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : m_datos.Filas(); }

int ModeloTablaDatos::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : int(m_columnas.size()); }

QVariant ModeloTablaDatos::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid())
        return {};
    const int fila = indice.row(), columna = indice.column();
    const ColumnaGrillaDatos& c = m_columnas[columna];
    switch (rol) {
    case Qt::DisplayRole:
        return TextoMostrado(fila, columna).toString();
    case RolValor:
        return Valor(fila, columna).toString();
    case RolVistaPrevia:
        return VistaPrevia(fila).toString();
    case Qt::DecorationRole:
        if (c.Tipo == TipoColumnaDatos::Icono)
            if (const IconoColumnaDatos* icono = Icono(columna, Valor(fila, columna));
                icono && icono->Imagen >= 0 && icono->Imagen < c.Imagenes.size())
                return c.Imagenes[icono->Imagen];
        return {};
    case Qt::ToolTipRole:
        if (c.Tipo == TipoColumnaDatos::Icono)
            if (const IconoColumnaDatos* icono = Icono(columna, Valor(fila, columna)); icono && !icono->Descripcion.trimmed().isEmpty())
                return icono->Descripcion;
        return {};
    case Qt::CheckStateRole:
        if (c.Tipo == TipoColumnaDatos::Casilla) {
            // Just the exact texts True and False have a state; another value, an empty one
            // included, returns nothing, which leaves the cell without a check box.
            const QStringView valor = Valor(fila, columna);
            if (valor == u"True")
                return Qt::Checked;
            if (valor == u"False")
                return Qt::Unchecked;
        }
        return {};
    case Qt::ForegroundRole:
        return c.Tinta.isValid() ? QVariant(c.Tinta) : QVariant();
    case Qt::BackgroundRole:
        return c.Fondo.isValid() ? QVariant(c.Fondo) : QVariant();
    case Qt::FontRole:
        return c.Negrita ? QVariant(m_negrita) : QVariant();
    case Qt::TextAlignmentRole:
        return int(c.Alineacion);
    default:
        return {};
    }
}

QVariant ModeloTablaDatos::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= m_columnas.size())
        return {};
    if (rol == Qt::DisplayRole)
        return m_columnas[seccion].Titulo;
    if (rol == RolValor)
        return m_columnas[seccion].Campo;
    return {};
}

Qt::ItemFlags ModeloTablaDatos::flags(const QModelIndex& indice) const
{
    return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

// ---- ProxyGruposDatos

ProxyGruposDatos::ProxyGruposDatos(QObject* padre) : QAbstractProxyModel(padre) {}

void ProxyGruposDatos::setSourceModel(QAbstractItemModel* fuente)
{
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    beginResetModel();
    m_fuente = qobject_cast<ModeloTablaDatos*>(fuente);
    QAbstractProxyModel::setSourceModel(fuente);
    if (m_fuente) {
        connect(m_fuente, &QAbstractItemModel::modelReset, this, &ProxyGruposDatos::Reconstruir);
        // A column's new look repaints the rows shown.
        connect(m_fuente, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex& b) {
            if (rowCount() > 0)
                Q_EMIT dataChanged(index(0, a.column()), index(rowCount() - 1, b.column()));
        });
        connect(m_fuente, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    }
    // Called directly because the reset is already open here; Reconstruir would open a second one
    // inside it.
    Ordenar();
    endResetModel();
}

void ProxyGruposDatos::Agrupar(const QList<int>& columnas)
{
    m_grupos = columnas;
    Reconstruir();
}

void ProxyGruposDatos::sort(int columna, Qt::SortOrder orden)
{
    // A negative column means no order: Ordenar then adds no key for it, and rows stand in data
    // order within their groups.
    m_columnaOrden = columna;
    m_orden = orden;
    Reconstruir();
}

void ProxyGruposDatos::Reconstruir()
{
    // Node numbers stored in indexes change meaning here, hence the reset. Indexes kept from
    // before are void; a row is found again by its data row through IndiceDeFila.
    beginResetModel();
    Ordenar();
    endResetModel();
}

void ProxyGruposDatos::Ordenar()
{
    const int filas = m_fuente ? m_fuente->rowCount() : 0;
    const int columnas = m_fuente ? m_fuente->columnCount() : 0;
    QList<int> grupos;
    // The columns may have been replaced by fewer since the grouping was set, so numbers out of
    // range are dropped, as is an order on a column that is gone.
    for (int c : std::as_const(m_grupos))
        if (c >= 0 && c < columnas)
            grupos << c;
    m_grupos = grupos;
    if (m_columnaOrden >= columnas)
        m_columnaOrden = -1;

    // Starting from data order each time makes the outcome depend on the present settings alone;
    // the stable sort then leaves ties in that order.
    m_filas.resize(std::size_t(filas));
    for (int f = 0; f < filas; ++f)
        m_filas[std::size_t(f)] = f;
    std::vector<GrillaDatosModelosInterno::ClaveColumna> claves;
    // Grouping keys come first, outermost first, so that rows of one heading end up side by side
    // as Dividir needs. An ordered column that is also a grouping column sets the direction of its
    // own key and adds no second one: groups 3 and 5 with 5 descending give the keys 3 ascending,
    // 5 descending.
    for (int c : std::as_const(m_grupos))
        claves.push_back(GrillaDatosModelosInterno::Claves(*m_fuente, c, c == m_columnaOrden && m_orden == Qt::DescendingOrder));
    if (m_columnaOrden >= 0 && !m_grupos.contains(m_columnaOrden))
        claves.push_back(GrillaDatosModelosInterno::Claves(*m_fuente, m_columnaOrden, m_orden == Qt::DescendingOrder));
    const auto antes = [&claves](int a, int b) {
        for (const GrillaDatosModelosInterno::ClaveColumna& clave : claves)
            if (const int r = clave.Comparar(a, b))
                return r < 0;
        return false;
    };
    // Rows mostly come in the order asked for: then they stay as they are.
    if (!claves.empty() && !std::is_sorted(m_filas.begin(), m_filas.end(), antes))
        std::stable_sort(m_filas.begin(), m_filas.end(), antes);
    // The inverse of m_filas, from data row to place shown: m_filas {2, 0, 1} gives m_posicion {1,
    // 2, 0}.
    m_posicion.resize(std::size_t(filas));
    for (int p = 0; p < filas; ++p)
        m_posicion[std::size_t(m_filas[std::size_t(p)])] = p;

    m_nodos.clear();
    m_ultimos.clear();
    // Node 0 is the root and spans the whole list. Without grouping it holds the rows itself and
    // so goes into m_ultimos; otherwise Dividir fills m_ultimos with the deepest headings.
    Nodo raiz;
    raiz.fin = filas;
    m_nodos.push_back(raiz);
    if (m_grupos.isEmpty())
        m_ultimos.push_back(0);
    else
        Dividir(0);
}

// Splits a node's rows into one heading per value of the next grouping column.
void ProxyGruposDatos::Dividir(int nodo)
{
    const int nivel = m_nodos[std::size_t(nodo)].nivel + 1;
    const int columna = m_grupos[nivel];
    // The limits are copied and the node is looked up by number each time, because push_back and
    // the recursion can move m_nodos and would leave a reference dangling.
    const int inicio = m_nodos[std::size_t(nodo)].inicio, fin = m_nodos[std::size_t(nodo)].fin;
    for (int p = inicio; p < fin;) {
        const QStringView valor = m_fuente->TextoMostrado(m_filas[std::size_t(p)], columna);
        int q = p + 1;
        // Takes the run of neighbours with the same shown text. Norte, norte, Sur in places 0 to 2
        // give one heading for [0, 2), titled by its first row, and one for [2, 3).
        while (q < fin && m_fuente->TextoMostrado(m_filas[std::size_t(q)], columna).compare(valor, Qt::CaseInsensitive) == 0)
            ++q;
        Nodo hijo;
        hijo.padre = nodo;
        hijo.nivel = nivel;
        hijo.filaEnPadre = int(m_nodos[std::size_t(nodo)].hijos.size());
        hijo.inicio = p;
        hijo.fin = q;
        hijo.valor = valor.toString();
        const int id = int(m_nodos.size());
        m_nodos.push_back(std::move(hijo));
        m_nodos[std::size_t(nodo)].hijos.push_back(id);
        // Going down before the next sibling is made puts the deepest headings into m_ultimos in
        // rising order of inicio, which the search in IndiceDeFila relies on.
        if (nivel + 1 < m_grupos.size())
            Dividir(id);
        else
            m_ultimos.push_back(id);
        p = q;
    }
}

bool ProxyGruposDatos::EsGrupo(const QModelIndex& indice) const { return indice.isValid() && !EsHoja(indice); }

int ProxyGruposDatos::NivelGrupo(const QModelIndex& indice) const
{
    return EsGrupo(indice) ? m_nodos[std::size_t(NodoDe(indice))].nivel : int(m_grupos.size());
}

int ProxyGruposDatos::CantidadEnGrupo(const QModelIndex& indice) const
{
    if (!EsGrupo(indice))
        return 0;
    const Nodo& n = m_nodos[std::size_t(NodoDe(indice))];
    return n.fin - n.inicio;
}

QString ProxyGruposDatos::TextoGrupo(const QModelIndex& indice) const
{
    if (!EsGrupo(indice))
        return {};
    const Nodo& n = m_nodos[std::size_t(NodoDe(indice))];
    const QString titulo = m_fuente->Columnas().at(m_grupos[n.nivel]).Titulo;
    return QStringLiteral("%1: %2 (%3)").arg(titulo, n.valor.isEmpty() ? QStringLiteral("(vacío)") : n.valor)
        .arg(n.fin - n.inicio);
}

int ProxyGruposDatos::FilaDatos(const QModelIndex& indice) const
{
    if (!indice.isValid() || !EsHoja(indice))
        return -1;
    // The row of an index counts from the start of its node: row 10 under a node starting at 40 is
    // place 50, and m_filas tells which data row stands there.
    return m_filas[std::size_t(m_nodos[std::size_t(NodoDe(indice))].inicio + indice.row())];
}

QModelIndex ProxyGruposDatos::IndiceDeFila(int filaDatos, int columna) const
{
    if (filaDatos < 0 || filaDatos >= int(m_posicion.size()))
        return {};
    const int p = m_posicion[std::size_t(filaDatos)];
    // Finds the last of these nodes that starts at or before p. With starts 0, 40 and 65 and p =
    // 50, upper_bound stops at 65, one step back gives 40, and the row under it is 10. The id made
    // below is odd for a data row and names the node above it; a heading carries twice its own
    // node number.
    const auto it = std::upper_bound(m_ultimos.begin(), m_ultimos.end(), p,
                                     [this](int pos, int nodo) { return pos < m_nodos[std::size_t(nodo)].inicio; });
    if (it == m_ultimos.begin())
        return {};
    const int nodo = *(it - 1);
    return createIndex(p - m_nodos[std::size_t(nodo)].inicio, columna, quintptr(nodo) * 2 + 1);
}

qsizetype ProxyGruposDatos::Memoria() const
{
    qsizetype bytes = qsizetype((m_filas.capacity() + m_posicion.capacity() + m_ultimos.capacity()) * sizeof(int));
    bytes += qsizetype(m_nodos.capacity() * sizeof(Nodo));
    for (const Nodo& n : m_nodos)
        bytes += qsizetype(n.hijos.capacity() * sizeof(int)) + n.valor.capacity() * qsizetype(sizeof(QChar));
    return bytes;
}

QModelIndex ProxyGruposDatos::index(int fila, int columna, const QModelIndex& padre) const
{
    if (fila < 0 || columna < 0 || columna >= columnCount())
        return {};
    if (padre.isValid() && EsHoja(padre))
        return {};
    // An invalid parent stands for the root. A node holds either rows or headings, and that
    // decides which kind of id is made.
    const int nodo = padre.isValid() ? NodoDe(padre) : 0;
    const Nodo& n = m_nodos[std::size_t(nodo)];
    if (NodoDeHojas(nodo)) {
        if (fila >= n.fin - n.inicio)
            return {};
        // Rows under one node share this id and differ by row number alone, so no entry per row
        // has to be stored.
        return createIndex(fila, columna, quintptr(nodo) * 2 + 1);
    }
    if (fila >= int(n.hijos.size()))
        return {};
    return createIndex(fila, columna, quintptr(n.hijos[std::size_t(fila)]) * 2);
}

QModelIndex ProxyGruposDatos::parent(const QModelIndex& indice) const
{
    if (!indice.isValid())
        return {};
    // The id of a data row already names its parent, while a heading has to look it up. The root
    // is returned as the invalid index, which is how Qt marks the top level.
    const int nodo = EsHoja(indice) ? NodoDe(indice) : m_nodos[std::size_t(NodoDe(indice))].padre;
    if (nodo <= 0)
        return {};
    return createIndex(m_nodos[std::size_t(nodo)].filaEnPadre, 0, quintptr(nodo) * 2);
}

QModelIndex ProxyGruposDatos::sibling(int fila, int columna, const QModelIndex& indice) const
{
    if (!indice.isValid())
        return {};
    // Along one row the id does not change, so moving between columns skips the way through parent
    // and index.
    if (fila == indice.row() && columna >= 0 && columna < columnCount())
        return createIndex(fila, columna, indice.internalId());
    return index(fila, columna, parent(indice));
}

int ProxyGruposDatos::rowCount(const QModelIndex& padre) const
{
    // There are no nodes until Ordenar has first run. Children hang from column 0, as Qt's tree
    // views expect, so other columns report none.
    if (m_nodos.empty() || padre.column() > 0)
        return 0;
    if (padre.isValid() && EsHoja(padre))
        return 0;
    const int nodo = padre.isValid() ? NodoDe(padre) : 0;
    const Nodo& n = m_nodos[std::size_t(nodo)];
    return NodoDeHojas(nodo) ? n.fin - n.inicio : int(n.hijos.size());
}

int ProxyGruposDatos::columnCount(const QModelIndex&) const { return m_fuente ? m_fuente->columnCount() : 0; }

bool ProxyGruposDatos::hasChildren(const QModelIndex& padre) const { return rowCount(padre) > 0; }

QVariant ProxyGruposDatos::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid())
        return {};
    // A data cell is answered by the source in whatever role is asked; a heading has just its
    // text, in column 0.
    if (EsHoja(indice))
        return m_fuente->data(mapToSource(indice), rol);
    if (rol == Qt::DisplayRole && indice.column() == 0)
        return TextoGrupo(indice);
    return {};
}

// The columns are the source's, whatever the first row is.
QVariant ProxyGruposDatos::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    return m_fuente && orientacion == Qt::Horizontal ? m_fuente->headerData(seccion, orientacion, rol) : QVariant();
}

Qt::ItemFlags ProxyGruposDatos::flags(const QModelIndex& indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    return EsHoja(indice) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                          : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QModelIndex ProxyGruposDatos::mapToSource(const QModelIndex& indice) const
{
    // A heading has no counterpart in the source, so FilaDatos gives -1 and the result is the
    // invalid index.
    const int fila = FilaDatos(indice);
    return fila < 0 ? QModelIndex() : m_fuente->index(fila, indice.column());
}

QModelIndex ProxyGruposDatos::mapFromSource(const QModelIndex& indice) const
{
    // Goes by data row through m_posicion, so a row under a closed heading has an index as well.
    return indice.isValid() ? IndiceDeFila(indice.row(), indice.column()) : QModelIndex();
}

#include "moc_GrillaDatosModelos.cpp"
