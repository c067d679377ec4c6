#pragma once
// One passenger of the seat board (a ticket, a ticket on a pass, a
// reservation, an agency's stock seat, a standing passenger or an insurance
// place) and the board's list of them. An item's index in the list, from 1,
// is the value of every passenger-grid cell it occupies.

#include <QDateTime>
#include <QString>
#include <QVector>
#include <utility>

struct ItemTablero {
    qint32 Servicio = 0;            // side that holds it: 1, 2; 0 in the waste bin
    qint32 Transaccion = 0;
    qint32 Numero = 0;
    QString Tipo;                   // "B" ticket, "A" ticket on a pass, "R" reservation, "S" stock (1 character)
    qint32 ColumnaDesde = 0;        // span on its passenger grid
    qint32 ColumnaHasta = 0;
    QString Origen;                 // stop codes now (3 characters)
    QString Destino;
    qint32 Butaca = 0;              // 0: no seat
    QString CodigoServicio;         // the service it is on now (4 characters)
    QString Empresa;                // (3 characters)
    QDateTime FechaServicio;
    QString Embarque;               // boarding at the origin, "dd/mm/yyyy hh:nn"
    QString OrigenAnterior;         // before the latest placement
    QString DestinoAnterior;
    qint32 ButacaAnterior = 0;
    QString CodigoServicioCarga;    // the service it was loaded from
    QString EmpresaCarga;
    QDateTime FechaServicioCarga;
    QString EmbarqueCarga;
    QString OrigenOriginal;         // as sold
    QString DestinoOriginal;
    qint32 ButacaOriginal = 0;
    QString EmbOriginal;
    qint32 ColumnaDesdeAnterior = 0;   // span as last painted
    qint32 ColumnaHastaAnterior = 0;
    qint32 FilaParado = 0;          // grid row of an item without a seat (of a selection's copy: its row)
    qint32 IndiceItem = 0;          // the live item's index, in copies
    bool EsParado = false;          // standing: no seat and no insurance
    qint32 Item = 0;                // the sale's item number

    bool EsBoleto() const { return Tipo == QLatin1String("B") || Tipo == QLatin1String("A"); }
    // Changed when its stops are not those of the sale.
    bool ConCambios() const { return Origen != OrigenOriginal || Destino != DestinoOriginal; }

    // A fixed-width text as the record keeps it: cut or blank-padded.
    static QString Fijo(const QString& texto, int largo) { return texto.left(largo).leftJustified(largo); }
};

// The items of both sides, indexes from 1 (entry 0 holds none).
class ListaItems {
public:
    ListaItems() : m_items(1) {}
    int Cantidad() const { return int(m_items.size()) - 1; }
    bool Valido(int indice) const { return indice >= 1 && indice < int(m_items.size()); }
    ItemTablero& operator[](int indice) { return m_items[indice]; }
    const ItemTablero& operator[](int indice) const { return m_items[indice]; }
    // The new item's index.
    int Agregar(const ItemTablero& item)
    {
        m_items.append(item);
        return Cantidad();
    }
    int Agregar(ItemTablero&& item)
    {
        m_items.append(std::move(item));
        return Cantidad();
    }
    // Room for that many items without moving them.
    void Reservar(int cantidad) { m_items.reserve(qsizetype(cantidad) + 1); }
    void Vaciar() { m_items.resize(1); }

private:
    QVector<ItemTablero> m_items;
};
