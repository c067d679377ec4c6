/*
 * Keeps a set of fares in the order they were added, with a hash by key beside it, and answers
 * price lookups from that set. CargarTarifas turns server rows into fares and hands them to Add,
 * which refuses a key already held; ObtenerTarifa then looks fares up by key or falls back on the
 * quality's default, and CargarGrillaTarifas draws them in the same order. The fares, their keys
 * and the hash describe one set, so Add and Remove must change the three together. Round-trip and
 * open-return values are held as differences from the one-way value, and the grid adds them back.
 */
#include "clsTarifas.h"

#include <algorithm>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/NEEDED1.h"

namespace {
namespace clsTarifasInterno {

// Names a blank payment form in the grid. CargarGrillaTarifas compares upper-cased labels with it,
// so it must stay in capitals.
const QString kTodas = QStringLiteral("TODAS");
const QColor kFondoTodas(212, 212, 212);

// Cut first, because leftJustified only pads here: with ancho 4, "EF" gains two blanks and "ABCDE"
// becomes "ABCD".
QString Parte(const QString& codigo, int ancho) { return codigo.left(ancho).leftJustified(ancho, QLatin1Char(' ')); }

// A flag column: a number other than 0.
bool Bandera(const QString& texto) { return Importe::LeerO(texto) != Importe(); }

// A colour number (R + 256 G + 65536 B) as text; black when it is none.
QColor ColorDeNumero(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    // An empty or non-numeric text leaves ok false; a negative number has no place in the
    // three-byte layout.
    if (!ok || n < 0)
        return QColor(Qt::black);
    // Red is the lowest byte: 33023 is 255 + 256 * 128, which gives red 255, green 128 and blue 0.
    // Bits above the 24th are ignored.
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

} // namespace clsTarifasInterno
} // namespace

clsTarifa* clsTarifas::Add(const clsTarifa& tarifa)
{
    const QString clave = ArmarCodigo(tarifa.Calidad, tarifa.FormaDePago, tarifa.Entidad);
    if (m_porClave.contains(clave))
        return nullptr;
    // Held by pointer, so the fare keeps its address when m_tarifas grows and the pointers in
    // m_porClave stay valid. The caller's pointer does not own the fare and is good only until the
    // fare is removed or the set destroyed.
    auto nueva = std::make_unique<clsTarifa>(tarifa);
    for (QString* texto : {&nueva->Calidad, &nueva->CalidadDescripcion, &nueva->CalidadColor, &nueva->CalidadLegal,
                           &nueva->CalidadLegalDescripcion, &nueva->FormaDePago, &nueva->FormaDePagoDescripcion,
                           &nueva->Entidad, &nueva->EntidadDescripcion})
        *texto = texto->trimmed();
    // A text that trims to nothing is stored by the setter as one blank, so the member is one
    // character long either way.
    nueva->SetDGIVTipo(tarifa.DGIVTipo().trimmed());
    nueva->SetDGIVAplicaA(tarifa.DGIVAplicaA().trimmed());
    clsTarifa* puesta = nueva.get();
    m_tarifas.push_back(std::move(nueva));
    m_claves.push_back(clave);
    m_porClave.insert(clave, puesta);
    return puesta;
}

clsTarifa* clsTarifas::Item(int indice) const
{
    // Positions count from 1 and the vector from 0; 0 and Count() + 1 both give null.
    return indice >= 1 && indice <= Count() ? m_tarifas[size_t(indice - 1)].get() : nullptr;
}

// The key must have the padded form ArmarCodigo builds; a bare quality code finds nothing.
clsTarifa* clsTarifas::Item(const QString& clave) const { return m_porClave.value(clave, nullptr); }

void clsTarifas::Remove(int indice)
{
    if (indice < 1 || indice > Count())
        return;
    const auto i = size_t(indice - 1);
    // The hash entry goes first, while m_claves still holds the key for this position. Erasing
    // from m_tarifas destroys the fare, and the later ones move down one position.
    m_porClave.remove(m_claves[i]);
    m_claves.erase(m_claves.begin() + qsizetype(i));
    m_tarifas.erase(m_tarifas.begin() + qsizetype(i));
}

void clsTarifas::Remove(const QString& clave)
{
    // m_claves runs parallel to m_tarifas, so the place of the key is the place of the fare; the +
    // 1 turns it into a position. An unknown key changes nothing.
    const auto donde = std::find(m_claves.begin(), m_claves.end(), clave);
    if (donde != m_claves.end())
        Remove(int(donde - m_claves.begin()) + 1);
}

QString clsTarifas::ArmarCodigo(const QString& calidad, const QString& formaDePago, const QString& entidad)
{
    using namespace clsTarifasInterno;
    // Fixed widths keep the parts from running into each other: "A", "EF" and "12" give "A EF  12
    // ". A blank form or entity still takes its 4 or 5 characters.
    return Parte(calidad, 2) + Parte(formaDePago, 4) + Parte(entidad, 5);
}

bool clsTarifas::Existe(const QString& calidad, const QString& formaDePago, const QString& entidad) const
{
    return m_porClave.contains(ArmarCodigo(calidad, formaDePago, entidad));
}

const clsTarifa* clsTarifas::Default(const QString& calidad) const
{
    // Both sides are trimmed, so a padded quality code matches too. The scan stops at the first
    // match, so the earliest added default wins.
    const QString buscada = calidad.trimmed();
    for (const auto& t : m_tarifas)
        if (t->Calidad.trimmed() == buscada && t->TarifaDefault)
            return t.get();
    return nullptr;
}

QString clsTarifas::BuscarCodigoDefault(const QString& calidad) const
{
    const clsTarifa* t = Default(calidad);
    return t ? ArmarCodigo(t->Calidad, t->FormaDePago, t->Entidad) : QString();
}

// Settles which fare applies, then picks the value by tipo. With one way 100 and round trip 180,
// TarifaVuelta is 80, so the legs give 100 and 80. With a round trip of 90 it is -10, and each leg
// gives (100 - 10) / 2 = 45.
Importe clsTarifas::ObtenerTarifa(const QString& calidad, const QString& formaDePago, const QString& entidad,
                                  qint32 tipo, bool idaVuelta, bool vueltaAbierta) const
{
    QString clave;
    // The steps go from the most specific fare to the least. The last one matches the quality
    // alone, so it may answer with a fare of another payment form or entity.
    if (Existe(calidad, formaDePago, entidad))
        clave = ArmarCodigo(calidad, formaDePago, entidad);
    else if (Existe(calidad, formaDePago, QString()))
        clave = ArmarCodigo(calidad, formaDePago, QString());
    else
        clave = BuscarCodigoDefault(calidad);
    const clsTarifa* r = clave.isEmpty() ? nullptr : Item(clave);
    if (!r)
        return SinTarifa;
    const auto mitad = [r](Importe tramo) { return (r->TarifaIda + tramo).Dividido(2); };
    // vueltaAbierta decides which of the two can hold, so they are never both true. A difference
    // of zero or more leaves the stored values in use.
    const bool condicionIdaVuelta = idaVuelta && !vueltaAbierta && r->TarifaVuelta < Importe();
    const bool condicionAbierta = idaVuelta && vueltaAbierta && r->TarifaVueltaAbierta < Importe();
    switch (tipo) {
    case Ida:
        if (condicionIdaVuelta || condicionAbierta) {
            const Importe h = mitad(condicionIdaVuelta ? r->TarifaVuelta : r->TarifaVueltaAbierta);
            // Half of a total that is zero or less is no price: the outward leg goes back to the
            // full one-way value, while the return legs below answer SinTarifa.
            return h > Importe() ? h : r->TarifaIda;
        }
        return r->TarifaIda;
    case Vuelta:
        if (condicionIdaVuelta) {
            const Importe h = mitad(r->TarifaVuelta);
            return h > Importe() ? h : SinTarifa;
        }
        // This is what the return adds to the one-way value, not the whole round-trip price.
        return r->TarifaVuelta;
    case VueltaAbierta:
        if (condicionAbierta) {
            const Importe h = mitad(r->TarifaVueltaAbierta);
            return h > Importe() ? h : SinTarifa;
        }
        return r->TarifaVueltaAbierta;
    case Abierto:
        return r->TarifaAbierto;
    default:
        // An unknown tipo gives zero, which differs from the -1 of SinTarifa.
        return Importe();
    }
}

// Hands out the stored values without the halving done by ObtenerTarifa: with one way 100 and
// round trip 180, Vuelta gives 80.
Importe clsTarifas::ObtenerTarifaDefault(const QString& calidad, qint32 tipo) const
{
    const clsTarifa* t = Default(calidad);
    if (!t)
        return SinTarifa;
    switch (tipo) {
    case Ida:
        return t->TarifaIda;
    case Vuelta:
        return t->TarifaVuelta;
    case VueltaAbierta:
        return t->TarifaVueltaAbierta;
    case Abierto:
        return t->TarifaAbierto;
    default:
        return Importe();
    }
}

Importe clsTarifas::ObtenerTarifaMinimaKm(const QString& calidad) const
{
    const clsTarifa* t = Default(calidad);
    return t ? t->TarifaMinimaKm : SinTarifa;
}

// Only adds: fares already in the set stay, and a row whose key is taken is dropped by Add. The
// settings must be filled in before the call; if the query fails the set stays as it was.
void clsTarifas::CargarTarifas()
{
    using namespace clsTarifasInterno;
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    const Llamada llamada = Llamada(QStringLiteral("Servicios_ObtenerTarifas2"))
                                .Texto(Empresa)
                                .Texto(Servicio)
                                .Texto(Fecha)
                                .Texto(Agencia)
                                .Texto(Origen)
                                .Texto(Destino)
                                .Texto(TarifasDefault ? QStringLiteral("1") : QStringLiteral("0"))
                                .Texto(NoIncluirPromociones ? QStringLiteral("1") : QStringLiteral("0"));
    if (!app.ConsultarSQL(llamada))
        return;
    const auto monto = [&app](const char* columna) { return Importe::LeerO(app.Campo(QLatin1String(columna))); };
    for (int fila = 1; fila <= app.cantidad(); ++fila) {
        clsTarifa t;
        t.Calidad = app.Campo(QStringLiteral("Calidad"));
        t.FormaDePago = app.Campo(QStringLiteral("FormaPago"));
        t.Entidad = app.Campo(QStringLiteral("Entidad"));
        t.TarifaIda = monto("ValorIda");
        // The row brings whole prices, so TarifaIda must be read before these two subtractions.
        // Prices of 100 and 180 are kept as 100 and 80; TarifaAbierto below stays a whole price.
        t.TarifaVuelta = monto("ValorIdaVuelta") - t.TarifaIda;
        t.TarifaVueltaAbierta = monto("ValorVueltaAbierta") - t.TarifaIda;
        t.TarifaAbierto = monto("ValorAbierto");
        t.TarifaDefault = Bandera(app.Campo(QStringLiteral("TarifaDefault")));
        t.TarifaIdaP = Bandera(app.Campo(QStringLiteral("ValorIdaP")));
        t.TarifaVueltaP = Bandera(app.Campo(QStringLiteral("ValorIdaVueltaP")));
        t.TarifaVueltaAbiertaP = Bandera(app.Campo(QStringLiteral("ValorVueltaAbiertaP")));
        t.TarifaAbiertoP = Bandera(app.Campo(QStringLiteral("ValorAbiertoP")));
        t.CalidadColor = app.Campo(QStringLiteral("CalidadColor"));
        t.CalidadDescripcion = app.Campo(QStringLiteral("CalidadDescripcion"));
        t.FormaDePagoDescripcion = app.Campo(QStringLiteral("FormaPagoDescripcion"));
        t.EntidadDescripcion = app.Campo(QStringLiteral("EntidadDescripcion"));
        t.CalidadLegal = app.Campo(QStringLiteral("CalidadLegal"));
        t.CalidadLegalDescripcion = app.Campo(QStringLiteral("DescCalidadLegal"));
        t.DGIVValor = monto("Valor");
        t.SetDGIVTipo(app.Campo(QStringLiteral("DescuentoTipo")));
        t.DGIVRedondeoCantidad = monto("RedondeoCantidad");
        t.DGIVRedondeoTipo = app.Campo(QStringLiteral("RedondeoTipo")).trimmed().toInt();
        t.SetDGIVAplicaA(app.Campo(QStringLiteral("AplicarA")));
        t.TarifaMinimaKm = monto("TarifaMinimaKm");
        Add(t);
        // Campo reads the current row, so the move comes after the last column is read; fila only
        // counts the rows.
        app.MoveNext();
    }
}

void clsTarifas::CargarGrillaTarifas(vaSpread* grilla) const
{
    using namespace clsTarifasInterno;
    grilla->SetReDraw(false);
    grilla->SetMaxRows(0);
    QString anterior;
    for (const auto& t : m_tarifas) {
        const int fila = grilla->MaxRows() + 1;
        grilla->SetMaxRows(fila);
        grilla->SetActiveCell(1, fila);
        QString etiqueta = t->FormaDePagoDescripcion;
        QString codigo = t->FormaDePago;
        if (t->FormaDePago.trimmed().isEmpty()) {
            etiqueta = kTodas;
            codigo.clear();
        }
        // Also true when the server's own description reads "Todas", whatever its case.
        const bool todas = etiqueta.toUpper() == kTodas;
        if (todas) {
            grilla->Celda(1, fila).SetFontBold(true);
            grilla->Celdas(1, fila, grilla->MaxCols(), fila).SetBackColor(kFondoTodas);
        }
        // A payment form is named only on the first row of its run, so the column reads as groups.
        // Rows for every form repeat their label.
        if (!todas && etiqueta == anterior) {
            etiqueta.clear();
            codigo.clear();
        } else {
            anterior = etiqueta;
        }
        if (!etiqueta.trimmed().isEmpty()) {
            grilla->SetText(1, fila, codigo + QStringLiteral(" - ") + etiqueta);
            grilla->Celda(1, fila).SetFontBold(true);
        }
        if (!t->EntidadDescripcion.trimmed().isEmpty())
            grilla->SetText(2, fila, t->Entidad + QStringLiteral(" - ") + t->EntidadDescripcion);
        grilla->SetText(3, fila, t->Calidad + QStringLiteral(" - ") + t->CalidadDescripcion);
        grilla->Celda(3, fila).SetFontBold(true).SetForeColor(ColorDeNumero(t->CalidadColor));
        const struct {
            int col;
            Importe valor;
            bool mostrar;
            bool promocion;
        } valores[] = {
            {4, t->TarifaIda, t->TarifaIda > Importe(), t->TarifaIdaP},
            {5, t->TarifaIda + t->TarifaVuelta, t->TarifaIda + t->TarifaVuelta > Importe(), t->TarifaVueltaP},
            {6, t->TarifaIda + t->TarifaVueltaAbierta, t->TarifaIda + t->TarifaVueltaAbierta > Importe(),
             t->TarifaVueltaAbiertaP},
            {7, t->TarifaAbierto, !t->TarifaAbierto.EsCero(), t->TarifaAbiertoP},
        };
        // A value that fails its test leaves the cell empty and without a promotion colour, even
        // if its flag is set.
        for (const auto& v : valores) {
            if (!v.mostrar)
                continue;
            grilla->SetText(v.col, fila, v.valor.Mostrado());
            grilla->Celda(v.col, fila).SetFontBold(true);
            if (v.promocion) {
                QColor fondo = todas ? kFondoTodas : QColor(Qt::white);
                // Taking the blue out yellows the row's own background: white becomes (255, 255,
                // 0) and the grey (212, 212, 0), so a promotion still shows which kind of row it
                // is on.
                fondo.setBlue(0);
                grilla->Celda(v.col, fila).SetBackColor(fondo);
            }
        }
    }
    // With the window's seven columns this fits 1 to 3, the text ones, with 2% to spare; the four
    // price columns keep their width.
    for (int col = 1; col <= grilla->MaxCols() - 4; ++col)
        grilla->SetColWidth(col, grilla->MaxTextColWidth(col) * 1.02);
    grilla->SetReDraw(true);
}
