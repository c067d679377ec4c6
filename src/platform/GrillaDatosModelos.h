#pragma once
// The data behind the read-only data grid: a compact table of texts, the
// design of its columns (caption, kind, look, icons, footer summary), the
// table model that shows the rows by those columns, and the proxy that
// groups and sorts them into heading rows and service rows.

#include <QAbstractProxyModel>
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "Cp1252.h"

// Named columns and rows of texts, kept in one text: each row knows where
// its text starts and each cell where it ends inside its row (two bytes a
// cell while rows stay under 65,536 characters, four after), so a result of
// 20,000 rows by 100 columns costs a few allocations and little more than
// its characters.
class TablaTexto {
public:
    TablaTexto() = default;
    explicit TablaTexto(QStringList nombres);

    int Columnas() const { return int(m_nombres.size()); }
    int Filas() const { return m_nombres.isEmpty() ? 0 : int(m_celdas / std::size_t(m_nombres.size())); }
    const QStringList& Nombres() const { return m_nombres; }
    // The column of that name (without regard to case), from 0; -1 when none.
    int Columna(const QString& nombre) const;
    // Row and column from 0.
    QStringView Valor(int fila, int columna) const
    {
        const std::size_t celda = std::size_t(fila) * std::size_t(m_nombres.size()) + std::size_t(columna);
        const std::size_t inicio = columna == 0 ? 0 : Fin(celda - 1);
        return QStringView(m_texto).mid(qsizetype(m_inicioFila[std::size_t(fila)] + inicio), qsizetype(Fin(celda) - inicio));
    }

    // The next cell, row after row.
    void Agregar(QStringView valor)
    {
        if (char16_t* destino = Espacio(valor.size()))
            std::copy_n(valor.utf16(), valor.size(), destino);
        Cerrar();
    }
    // The same from Windows-1252 characters; `ascii` when none is past 0x7F.
    void AgregarCp1252(QByteArrayView valor, bool ascii = false)
    {
        if (char16_t* destino = Espacio(valor.size()))
            Plataforma::DeCp1252(valor.data(), valor.size(), destino, ascii);
        Cerrar();
    }
    void Reservar(int filas, qsizetype caracteres);
    // Gives back the room reserved beyond what the cells hold.
    void Ajustar();

    // Characters of every value, and the bytes the table holds.
    qsizetype Caracteres() const { return m_usado; }
    qsizetype Memoria() const;

private:
    // Room for the next cell's characters, past those of the others.
    char16_t* Espacio(qsizetype largo)
    {
        if (m_porLlenar == 0) {   // a row begins
            m_inicioFila.push_back(std::uint32_t(m_usado));
            m_porLlenar = std::max(1, Columnas());
        }
        --m_porLlenar;
        if (largo == 0)
            return nullptr;
        if (m_texto.size() - m_usado < largo)
            Crecer(largo);
        char16_t* p = reinterpret_cast<char16_t*>(m_texto.data()) + m_usado;
        m_usado += largo;
        return p;
    }
    void Crecer(qsizetype largo);
    // The cell whose characters were put last.
    void Cerrar()
    {
        const std::size_t fin = std::size_t(m_usado) - m_inicioFila.back();
        if (m_finLargo.empty() && fin <= 0xFFFF)
            m_finCorto.push_back(std::uint16_t(fin));
        else
            CerrarLargo(fin);
        ++m_celdas;
    }
    void CerrarLargo(std::size_t fin);
    std::size_t Fin(std::size_t celda) const { return m_finLargo.empty() ? m_finCorto[celda] : m_finLargo[celda]; }

    QStringList m_nombres;
    QString m_texto;            // its size is its room: the cells' characters are the first m_usado
    qsizetype m_usado = 0;
    std::size_t m_celdas = 0;
    int m_porLlenar = 0;        // cells of the last row still to come
    std::vector<std::uint32_t> m_inicioFila;
    std::vector<std::uint16_t> m_finCorto;
    std::vector<std::uint32_t> m_finLargo;
};

// The number a cell's text holds, read as QString::toDouble reads it;
// nothing when it holds none.
std::optional<double> CifraDeTexto(QStringView texto);

enum class TipoColumnaDatos { Texto, Numero, Fecha, Casilla, Icono };
enum class ResumenColumna { Ninguno, Cuenta, Suma };

// A value of an icon column: the picture of that index in the column's list,
// with its description.
struct IconoColumnaDatos {
    QString Valor;
    int Imagen = -1;
    QString Descripcion;
};

struct ColumnaGrillaDatos {
    QString Campo;              // the result column it shows, by name
    QString Titulo;
    bool Visible = true;
    bool Interna = false;       // data only: never shown nor offered
    int Ancho = 64;             // pixels
    TipoColumnaDatos Tipo = TipoColumnaDatos::Texto;
    Qt::Alignment Alineacion = Qt::AlignLeft | Qt::AlignVCenter;
    QColor Fondo;               // invalid: the grid's
    QColor Tinta;
    bool Negrita = false;
    QList<IconoColumnaDatos> Iconos;
    QList<QPixmap> Imagenes;
    bool MostrarDescripcion = true;
    ResumenColumna Resumen = ResumenColumna::Ninguno;
    QString FormatoResumen = QStringLiteral("#");  // "#" stands for the figure
};

class ModeloTablaDatos : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Rol { RolValor = Qt::UserRole + 1, RolVistaPrevia };

    explicit ModeloTablaDatos(QObject* padre = nullptr);

    void FijarColumnas(const QList<ColumnaGrillaDatos>& columnas);
    const QList<ColumnaGrillaDatos>& Columnas() const { return m_columnas; }
    // Changes the look of a designed column (the rows are repainted).
    void CambiarColumna(int columna, const ColumnaGrillaDatos& diseno);
    int ColumnaDeCampo(const QString& campo) const;

    // The rows to show; the previous ones go.
    void FijarDatos(TablaTexto datos);
    const TablaTexto& Datos() const { return m_datos; }
    void FijarCampoVistaPrevia(const QString& campo);

    // The raw value and the text shown, of a data row and a designed column.
    QStringView Valor(int fila, int columna) const
    {
        const int enlazada = m_enlace[std::size_t(columna)];
        return enlazada < 0 ? QStringView() : m_datos.Valor(fila, enlazada);
    }
    QStringView TextoMostrado(int fila, int columna) const;
    QStringView VistaPrevia(int fila) const
    {
        return m_columnaVistaPrevia < 0 ? QStringView() : m_datos.Valor(fila, m_columnaVistaPrevia);
    }
    // The icon entry of a value in an icon column; null when it has none.
    const IconoColumnaDatos* Icono(int columna, QStringView valor) const;

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

private:
    void Enlazar();

    QList<ColumnaGrillaDatos> m_columnas;
    std::vector<int> m_enlace;   // designed column -> table column, -1 unbound
    TablaTexto m_datos;
    QString m_campoVistaPrevia;
    int m_columnaVistaPrevia = -1;
    QFont m_negrita;
};

// Rows grouped by one or more columns into heading rows, and sorted by one
// column inside their groups (ties keep the order of the rows as read). A
// heading row names its column, its value and how many rows it holds.
class ProxyGruposDatos : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit ProxyGruposDatos(QObject* padre = nullptr);

    void setSourceModel(QAbstractItemModel* fuente) override;
    ModeloTablaDatos* Fuente() const { return m_fuente; }

    void Agrupar(const QList<int>& columnas);
    const QList<int>& Agrupadas() const { return m_grupos; }
    void sort(int columna, Qt::SortOrder orden = Qt::AscendingOrder) override;
    int ColumnaOrden() const { return m_columnaOrden; }
    Qt::SortOrder Orden() const { return m_orden; }

    bool EsGrupo(const QModelIndex& indice) const;
    int NivelGrupo(const QModelIndex& indice) const;
    int CantidadEnGrupo(const QModelIndex& indice) const;
    QString TextoGrupo(const QModelIndex& indice) const;
    // The data row of a service row; -1 for a heading row or no row.
    int FilaDatos(const QModelIndex& indice) const;
    QModelIndex IndiceDeFila(int filaDatos, int columna = 0) const;
    // Memory of the order and the groups, in bytes.
    qsizetype Memoria() const;

    QModelIndex index(int fila, int columna, const QModelIndex& padre = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& indice) const override;
    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QModelIndex mapToSource(const QModelIndex& indice) const override;
    QModelIndex mapFromSource(const QModelIndex& indice) const override;
    QModelIndex sibling(int fila, int columna, const QModelIndex& indice) const override;

private:
    struct Nodo {
        int padre = -1;
        int nivel = -1;          // -1 the root, 0.. the grouping levels
        int filaEnPadre = 0;
        int inicio = 0, fin = 0; // the rows under it, positions in m_filas
        QString valor;
        std::vector<int> hijos;
    };
    void Reconstruir();
    void Ordenar();
    void Dividir(int nodo);
    // Node of a heading index, or the heading that holds a service index.
    int NodoDe(const QModelIndex& indice) const { return int(indice.internalId() >> 1); }
    static bool EsHoja(const QModelIndex& indice) { return (indice.internalId() & 1) != 0; }
    bool NodoDeHojas(int nodo) const { return m_nodos[std::size_t(nodo)].nivel == int(m_grupos.size()) - 1; }

    ModeloTablaDatos* m_fuente = nullptr;
    QList<int> m_grupos;
    int m_columnaOrden = -1;
    Qt::SortOrder m_orden = Qt::AscendingOrder;
    std::vector<int> m_filas;       // data rows in the order shown
    std::vector<int> m_posicion;    // data row -> position in m_filas
    std::vector<Nodo> m_nodos;      // node 0 is the root
    std::vector<int> m_ultimos;     // nodes of the last level, in order
};
