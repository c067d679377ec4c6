/*
 * Maps the event codes of a service's history to a label, a picture number and a text colour, and
 * draws the pictures. Tabla holds the fixed rows and Buscar picks one by its code, changing
 * picture and colour for one kind of meals event. Imagenes draws a badge per picture number from a
 * separate list. The two lists are tied only by position, so a number used in the table must match
 * the place of its drawing, counted from 1.
 */
#include "EventoHistoriaServicio.h"

#include <QPainter>
#include <QPainterPath>

namespace {
namespace EventoHistoriaServicioInterno {

const QColor kVerdeAzulado(0, 128, 128);
const QColor kAzul(0, 0, 255);
const QColor kNaranja(255, 100, 0);
const QColor kVerde(0, 200, 0);
const QColor kRojo(255, 0, 0);
const QColor kMagenta(255, 0, 255);
const QColor kVioleta(150, 0, 150);
const QColor kNaranjaClaro(255, 128, 0);
const QColor kOliva(200, 200, 0);
const QColor kLavanda(153, 126, 192);
// Buscar compares this as a prefix of 11 characters, so whatever follows it in the event's text
// does not matter.
const QString kViandasEliminadas = QStringLiteral("Viandas Eli");

// Labels are read as UTF-8 because several carry accents. A colour of std::nullopt leaves the
// choice of text colour to the viewer.
EventoHistoriaServicio E(const char* codigo, const char* etiqueta, int imagen, std::optional<QColor> color)
{
    return {QString::fromLatin1(codigo), QString::fromUtf8(etiqueta), imagen, color};
}

// One picture: a round badge in the event's colour with its sign.
QPixmap Insignia(const QColor& fondo, const QString& signo)
{
    constexpr int kLado = 16;
    QPixmap imagen(kLado, kLado);
    // A new pixmap has undefined contents, so it is cleared before painting; the corners outside
    // the badge stay transparent.
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(fondo.darker(140));
    p.setBrush(fondo);
    // The half-pixel offset puts the one-pixel outline on pixel centres, which keeps it sharp and
    // inside the 16 by 16 square.
    p.drawRoundedRect(QRectF(0.5, 0.5, kLado - 1, kLado - 1), 4, 4);
    QFont fuente = p.font();
    // Signs of two characters, such as "Cl" or "PV", need the smaller letter to fit.
    fuente.setPixelSize(signo.size() > 1 ? 8 : 11);
    fuente.setBold(true);
    p.setFont(fuente);
    // Light backgrounds get a black sign and the rest a white one. Lightness is the mean of the
    // highest and lowest components: lavender (153, 126, 192) gives (192 + 126) / 2 = 159, so its
    // sign is white.
    p.setPen(fondo.lightness() > 170 ? Qt::black : Qt::white);
    p.drawText(QRect(0, 0, kLado, kLado), Qt::AlignCenter, signo);
    return imagen;
}

} // namespace EventoHistoriaServicioInterno
} // namespace

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid. Codes must stay unique, because Buscar stops at the first match.
const QList<EventoHistoriaServicio>& EventoHistoriaServicio::Tabla()
{
    using namespace EventoHistoriaServicioInterno;
    static const QList<EventoHistoriaServicio> tabla = {
        E("DE", "Desdoble -> ", 2, kVerdeAzulado),
        E("AD", "Adicional -> ", 1, kAzul),
        E("EV", "Eventual -> ", 3, kVerdeAzulado),
        E("ER", "Eventual x Rango -> ", 3, kVerdeAzulado),
        E("TR", "Reubicación pax -> ", 4, kNaranja),
        E("AC", "Activación -> ", 7, kVerde),
        E("IN", "Inactivación-> ", 6, kRojo),
        E("AU", "Asignación de Unidades -> ", 8, kMagenta),
        E("DU", "Desasignación de Unidades -> ", 9, kMagenta),
        E("C1", "Asignación Conductor 1 -> ", 10, kMagenta),
        E("C2", "Asignación Conductor 2 -> ", 10, kMagenta),
        E("AZ", "Asignación Auxiliar -> ", 10, kMagenta),
        E("D1", "Desasignación Conductor 1 -> ", 18, kRojo),
        E("D2", "Desasignación Conductor 2 -> ", 18, kRojo),
        E("DZ", "Desasignación Auxiliar -> ", 18, kRojo),
        E("IP", "Inhabilitación Paradas -> ", 11, kVioleta),
        E("PA", "Modificacion de Puntos Adicionales -> ", 12, kMagenta),
        E("PR", "Priorizacion a la Venta -> ", 13, kMagenta),
        E("RP", "Eliminacion de Prioridad a la Venta -> ", 14, kMagenta),
        E("IV", "Asignación -> ", 15, std::nullopt),
        E("VI", "Desasignación -> ", 16, std::nullopt),
        E("SE", "", 17, std::nullopt),
        E("HP", "", 19, kNaranjaClaro),
        E("KP", "", 20, kNaranjaClaro),
        E("SV", "", 21, kAzul),
        E("CS", "Asignación de Clase de Servicio -> ", 23, kOliva),
        E("CA", "Calidad -> ", 15, kLavanda),
        E("CL", "Calidad Legal -> ", 15, kLavanda),
        E("TS", "Tipo Servicio -> ", 15, kLavanda),
        E("PV", "Provincia -> ", 15, kLavanda),
        E("ET", "Empresa Transportista -> ", 15, kLavanda),
        E("RT", "Restriccion de Tramos Costos -> ", 15, kLavanda),
        E("SL", "Tipo de Servicio Legal -> ", 15, kLavanda),
        E("LP", "CNRT Lista de Pax automática -> ", 15, kLavanda),
        E("PG", "Agregar Promoción -> ", 24, kLavanda),
        E("PQ", "Quitar Promoción -> ", 24, kLavanda),
        E("DA", "Agregar Descuento -> ", 25, kLavanda),
        E("DQ", "Quitar Descuento -> ", 25, kLavanda),
        E("TT", "Asignación Tipo Tarifa -> ", 26, kLavanda),
        E("VN", "Pre-Vinculacion (Crear) -> ", 27, kLavanda),
        E("DN", "Pre-Vinculacion (Desvincular) -> ", 28, kLavanda),
        E("VC", "Pre-Vinculacion (Vinculación) -> ", 28, kLavanda),
        E("IO", "IdOperador (CNRT) -> ", 15, kLavanda),
        E("OR", "Nro. Orden de Salida -> ", 29, kLavanda),
    };
    return tabla;
}

std::optional<EventoHistoriaServicio> EventoHistoriaServicio::Buscar(const QString& tipo, const QString& texto)
{
    using namespace EventoHistoriaServicioInterno;
    for (const EventoHistoriaServicio& e : Tabla()) {
        if (e.Codigo != tipo)
            continue;
        // Removed meals share the code SV with the other meals events and differ only in how their
        // text starts. A copy is changed, since the table is constant and shared: picture 21 in
        // blue becomes picture 22 in red, with the same empty label.
        if (e.Codigo == QLatin1String("SV") && texto.left(kViandasEliminadas.size()) == kViandasEliminadas) {
            EventoHistoriaServicio eliminadas = e;
            eliminadas.Imagen = 22;
            eliminadas.Color = kRojo;
            return eliminadas;
        }
        return e;
    }
    // An unknown code gives no value, so callers must test the result before using it.
    return std::nullopt;
}

// Draws a fresh set at each call and needs a running GUI application, as any QPixmap does. Index =
// picture number - 1: picture 22, the red "V", is at index 21. Pictures 5 and 22 appear in no
// table row; the first is ImagenRaiz and the second is set by Buscar. A new drawing goes at the
// end, with CantidadImagenes raised to match.
QList<QPixmap> EventoHistoriaServicio::Imagenes()
{
    using namespace EventoHistoriaServicioInterno;
    // Picture n is the sign and colour of the events that use it.
    static const struct {
        const char* signo;
        QColor fondo;
    } kDibujos[CantidadImagenes] = {
        {"+", kAzul},        {"D", kVerdeAzulado}, {"E", kVerdeAzulado}, {"R", kNaranja},      {"S", QColor(0, 60, 140)},
        {"\u2013", kRojo},   {"\u2713", kVerde},   {"U", kMagenta},      {"u", kMagenta},      {"C", kMagenta},
        {"P", kVioleta},     {"\u2605", kMagenta}, {"\u2191", kMagenta}, {"\u2193", kMagenta}, {"\u270E", kLavanda},
        {"\u2212", Qt::gray}, {"i", Qt::gray},     {"c", kRojo},         {"H", kNaranjaClaro}, {"K", kNaranjaClaro},
        {"V", kAzul},        {"V", kRojo},         {"Cl", kOliva},       {"%", kLavanda},      {"$", kLavanda},
        {"T", kLavanda},     {"PV", kLavanda},     {"\u00D7", kLavanda}, {"#", kLavanda},
    };
    QList<QPixmap> imagenes;
    for (const auto& d : kDibujos)
        imagenes << Insignia(d.fondo, QString::fromUtf8(d.signo));
    return imagenes;
}
