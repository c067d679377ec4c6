/*
 * Reduces the status cells of a row to one state and gives the colours for it. Estado tests the
 * cells in a fixed order and the first match wins, so moving a test changes the result for rows
 * with several marks.
 */
#include "EstadoFilaEmbarcado.h"

namespace {
namespace EstadoFilaEmbarcadoInterno {

// An empty cell, or one with other text, counts as not marked.
bool Es(const QString& texto, const char* valor) { return texto.trimmed() == QLatin1String(valor); }

} // namespace EstadoFilaEmbarcadoInterno
} // namespace

EstadoFilaEmbarcado EstadosEmbarcado::Estado(const CeldasEstadoFila& c)
{
    namespace I = EstadoFilaEmbarcadoInterno;
    using E = EstadoFilaEmbarcado;
    const bool ingresar = I::Es(c.HD_Ingresar, "1");
    if (I::Es(c.EsAbono, "1") && I::Es(c.Existente, "1"))
        return E::Duplicado;
    if (I::Es(c.Remota, "2"))
        return E::AVender;
    // Here a duplicate wins over void and returned, the reverse of the order below: Existente and
    // Anulado both "1" give Duplicado with IVM "1", but Anulado without it.
    if (I::Es(c.IVM, "1") && !ingresar) {
        if (I::Es(c.Existente, "1"))
            return E::Duplicado;
        if (I::Es(c.Anulado, "1"))
            return E::Anulado;
        if (I::Es(c.Devuelto, "1"))
            return E::Devuelto;
        return E::IVM;
    }
    if (I::Es(c.Anulado, "1"))
        return E::Anulado;
    if (I::Es(c.Devuelto, "1"))
        return E::Devuelto;
    // With HD_Ingresar "1" a remote row that is not a duplicate goes on to the tests below.
    if (I::Es(c.Remota, "1")) {
        if (I::Es(c.Existente, "1"))
            return E::Duplicado;
        if (!ingresar)
            return E::VentaRemota;
    }
    if (I::Es(c.Inexistente, "1"))
        return ingresar ? E::VendidoABordo : E::Inexistente;
    if (ingresar)
        return I::Es(c.Vendido, "1") ? E::VendidoABordo : E::AVender;
    if (I::Es(c.Vendido, "1"))
        return I::Es(c.Existente, "1") ? E::Duplicado : E::VentaLocal;
    // A row whose cells are all empty also ends here.
    return E::AVender;
}

QColor EstadosEmbarcado::Fondo(EstadoFilaEmbarcado estado)
{
    switch (estado) {
    case EstadoFilaEmbarcado::VentaRemota: return QColor(215, 255, 255);
    case EstadoFilaEmbarcado::VentaLocal: return QColor(255, 215, 215);
    case EstadoFilaEmbarcado::IVM: return QColor(215, 255, 215);
    case EstadoFilaEmbarcado::Duplicado: return QColor(255, 128, 128);
    // White is a valid colour and is painted, unlike the invalid one below.
    case EstadoFilaEmbarcado::AVender: return QColor(255, 255, 255);
    case EstadoFilaEmbarcado::VendidoABordo: return QColor(160, 192, 255);
    default: return QColor();
    }
}

QColor EstadosEmbarcado::Tinta(EstadoFilaEmbarcado estado)
{
    switch (estado) {
    case EstadoFilaEmbarcado::Anulado: return QColor(255, 0, 0);
    case EstadoFilaEmbarcado::Devuelto: return QColor(0, 0, 255);
    default: return QColor();
    }
}
