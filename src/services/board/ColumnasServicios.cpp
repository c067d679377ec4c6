/*
 * Builds the column design of the services grid and the pictures that go with it. Small painting
 * helpers draw each icon into a 16 by 16 pixmap, and a table built once groups the icons into
 * named lists. Two constant tables name the shown and the internal columns; Disenio turns them
 * into column records in that order, then finds columns again by field name to set type, colours,
 * alignment, icons and totals. The icon rows and the legend both refer to a picture by list name
 * and position, so reordering a list changes what both of them show.
 */
#include "ColumnasServicios.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
namespace ColumnasServiciosInterno {

// Side in pixels of every icon. Apart from the frame of Insignia, the painting helpers use fixed
// coordinates laid out for 16, so another side means redrawing them too.
constexpr int kLado = 16;

// A new QPixmap has undefined contents, so every picture starts filled with transparency. The
// empty picture also stands at position 0 of the lists for Notificado, Cump., Prom. and GPS, which
// puts their real icons from position 1 on.
QPixmap Vacia()
{
    QPixmap imagen(kLado, kLado);
    imagen.fill(Qt::transparent);
    return imagen;
}

// A round or square badge with a letter or sign on it.
QPixmap Insignia(const QColor& fondo, const QString& signo, const QColor& tinta = Qt::white, bool redonda = true,
                 const QColor& borde = QColor())
{
    QPixmap imagen = Vacia();
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    // A valid borde gives a 1.5 pixel outline in that colour; the default QColor() is invalid and
    // gives a 1 pixel outline in a darker shade of the background. The white V badge passes blue,
    // where darkened white would give a grey ring.
    p.setPen(borde.isValid() ? QPen(borde, 1.5) : QPen(fondo.darker(140), 1));
    p.setBrush(fondo);
    // The box runs from 1.5 to 14.5, which centres its 13 pixels in the 16 and leaves room for the
    // outline, as a pen spreads half its width to each side.
    const QRectF caja(1.5, 1.5, kLado - 3, kLado - 3);
    if (redonda)
        p.drawEllipse(caja);
    else
        p.drawRoundedRect(caja, 3, 3);
    QFont fuente(QStringLiteral("Sans"));
    // A single character is drawn 10 pixels high and longer text 7, to fit the same box.
    fuente.setPixelSize(signo.size() > 1 ? 7 : 10);
    fuente.setBold(true);
    p.setFont(fuente);
    p.setPen(tinta);
    p.drawText(caja, Qt::AlignCenter, signo);
    return imagen;
}

QPixmap Estrella(const QColor& color)
{
    QPixmap imagen = Vacia();
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath estrella;
    for (int i = 0; i < 10; ++i) {
        // Even points are the five tips, 7.5 from the centre; odd points are the notches between
        // them, at 3.2.
        const double r = i % 2 == 0 ? 7.5 : 3.2;
        // Starts at -90 degrees, which is straight up because y grows downwards, and turns 36
        // degrees a step. Point 0 falls at (8, 1) and point 1, at -54 degrees, near (9.9, 5.9).
        const double a = -M_PI / 2 + i * M_PI / 5;
        // The centre lies half a pixel below the middle because the lower tips reach less far than
        // the top one: the star spans y 1 to about 14.6.
        const QPointF punto(8 + r * std::cos(a), 8.5 + r * std::sin(a));
        if (i == 0)
            estrella.moveTo(punto);
        else
            estrella.lineTo(punto);
    }
    estrella.closeSubpath();
    p.setPen(QPen(color.darker(150), 1));
    p.setBrush(color);
    p.drawPath(estrella);
    return imagen;
}

// A sheet of paper, with a mark in a corner.
QPixmap Hoja(const QColor& color, const QString& marca)
{
    QPixmap imagen = Vacia();
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    // The half-pixel coordinates let a 1 pixel pen cover whole pixels, so the edges stay sharp
    // under antialiasing.
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    p.setPen(QPen(QColor(160, 160, 160), 1));
    for (int y = 5; y <= 11; y += 2)
        p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
    // The colour fills only the disc behind the mark, which covers the right end of the lower text
    // lines. An empty mark leaves the plain sheet and the colour unused, as in the middle picture
    // of dxImageListReintegros.
    if (!marca.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QRectF(8, 8, 8, 8));
        QFont fuente(QStringLiteral("Sans"));
        fuente.setPixelSize(7);
        fuente.setBold(true);
        p.setFont(fuente);
        p.setPen(Qt::white);
        p.drawText(QRectF(8, 8, 8, 8), Qt::AlignCenter, marca);
    }
    return imagen;
}

QPixmap Globo()
{
    QPixmap imagen = Vacia();
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 120, 0), 1));
    p.setBrush(QColor(255, 230, 90));
    QPainterPath globo;
    globo.addRoundedRect(QRectF(1.5, 1.5, 13, 9), 3, 3);
    globo.moveTo(4, 10.5);
    globo.lineTo(3, 14.5);
    globo.lineTo(8, 10.5);
    // simplified() merges the body and the tail into one outline, so the pen draws no line where
    // they meet.
    p.drawPath(globo.simplified());
    return imagen;
}

QPixmap Prohibido()
{
    QPixmap imagen = Vacia();
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 0, 0), 1));
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.fillRect(QRectF(4, 7, 8, 2.5), Qt::white);
    return imagen;
}

QPixmap Satelite()
{
    QPixmap imagen = Vacia();
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 150, 60));
    p.drawEllipse(QRectF(5, 9, 6, 6));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 150, 60), 1.4));
    // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock. This
    // arc runs from 40 to 140 degrees and the next from 45 to 135, so both are centred above the
    // dot.
    p.drawArc(QRectF(2.5, 3.5, 11, 11), 40 * 16, 100 * 16);
    p.drawArc(QRectF(0.5, 0.5, 15, 15), 45 * 16, 90 * 16);
    return imagen;
}

QPixmap Cadena(const QColor& color, bool punteada)
{
    QPixmap imagen = Vacia();
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pluma(color, 2);
    if (punteada)
        pluma.setStyle(Qt::DotLine);
    p.setPen(pluma);
    // Without a fill both outlines stay visible where the two links overlap, from x 6.5 to 9.5,
    // and they read as a chain.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 5, 8, 6), 3, 3);
    p.drawRoundedRect(QRectF(6.5, 5, 8, 6), 3, 3);
    return imagen;
}

// The table is built on the first call and kept until the program ends, so the reference stays
// valid for callers. Building it that late matters: a QPixmap needs the application object, which
// does not exist yet while globals are initialised.
const QHash<QString, QList<QPixmap>>& Listas()
{
    static const QHash<QString, QList<QPixmap>> listas = [] {
        QHash<QString, QList<QPixmap>> l;
        // The positions match the Est. rows of TablaIconos: 0 tick for AC, 1 dash for IN, 2 V for
        // VL, 3 F for FL and 4 cross for SE.
        l.insert(QStringLiteral("dxImageListEstado"),
                 {Insignia(QColor(40, 170, 60), QStringLiteral("\u2713")), Insignia(QColor(150, 150, 150), QStringLiteral("\u2013")),
                  Insignia(Qt::white, QStringLiteral("V"), QColor(30, 80, 200), true, QColor(30, 80, 200)),
                  Insignia(QColor(240, 140, 20), QStringLiteral("F")), Insignia(QColor(200, 30, 30), QStringLiteral("\u2715"))});
        l.insert(QStringLiteral("dxImageListNotificado"), {Vacia(), Insignia(QColor(30, 90, 200), QStringLiteral("P"), Qt::white, false)});
        l.insert(QStringLiteral("dxImageListParadasInhab"), {Prohibido()});
        l.insert(QStringLiteral("dxImageListPrioritario"), {Estrella(QColor(250, 190, 20))});
        l.insert(QStringLiteral("dxImageListComentarios"), {Globo()});
        l.insert(QStringLiteral("dxImageListCumplidos"),
                 {Vacia(), Insignia(QColor(30, 120, 220), QStringLiteral("\u25B6")), Insignia(QColor(20, 140, 70), QStringLiteral("\u2713"))});
        l.insert(QStringLiteral("dxImageListPromActiva"), {Vacia(), Insignia(QColor(220, 40, 120), QStringLiteral("%"), Qt::white, false)});
        // Four columns share this list. Position 1, the unmarked sheet, stands for X in the two
        // driver columns and the attendant's, but for P, an assigned template, in Reint.
        l.insert(QStringLiteral("dxImageListReintegros"),
                 {Hoja(QColor(20, 150, 60), QStringLiteral("E")), Hoja(QColor(140, 140, 140), QString()),
                  Hoja(QColor(30, 90, 200), QStringLiteral("I"))});
        l.insert(QStringLiteral("dxImageListCaracteristicas"), {Insignia(QColor(40, 110, 200), QStringLiteral("i"))});
        l.insert(QStringLiteral("dxImageListGPS"), {Vacia(), Satelite()});
        l.insert(QStringLiteral("dxImageListEstEmb"),
                 {Insignia(QColor(40, 170, 60), QStringLiteral("A"), Qt::white, false),
                  Insignia(QColor(180, 40, 40), QStringLiteral("C"), Qt::white, false)});
        // Position 0, dotted orange, goes with P (pre-linked) and position 1, solid green, with V
        // (linked).
        l.insert(QStringLiteral("dxImageListPreVinculacion"), {Cadena(QColor(230, 130, 0), true), Cadena(QColor(20, 140, 60), false)});
        return l;
    }();
    return listas;
}

// One shown column. The order of the rows in kVisibles is the order in which Disenio adds them.
struct Visible {
    // The key by which Disenio finds the column again. The match is exact, so the dot in "Est."
    // and the blank in "Emp Int" belong to it.
    const char* campo;
    const char* titulo;   // null: the field's name
    // A lower bound: Disenio widens the column when its title needs more room.
    int ancho;            // characters
};

// The shown columns, in their designed order.
constexpr Visible kVisibles[] = {
    {"HD_Empresa", "Empresa", 6}, {"Codigo", nullptr, 6}, {"Fecha", nullptr, 10}, {"Hora", nullptr, 6},
    {"FechaLlegada", nullptr, 16}, {"Ori", nullptr, 5}, {"Des", nullptr, 5}, {"Tot", nullptr, 4},
    {"Lib", nullptr, 4}, {"Cal", nullptr, 4}, {"Est.", nullptr, 13}, {"Notificado", "Plataforma", 6},
    {"Camino", nullptr, 30}, {"Inh.", nullptr, 5}, {"CL.", nullptr, 12}, {"TL.", nullptr, 11},
    {"Prioritario", nullptr, 6}, {"Com.", nullptr, 5}, {"Cump.", nullptr, 11}, {"Prom.", nullptr, 5},
    {"Int", nullptr, 5}, {"Emp Int", nullptr, 6}, {"Chofer1", nullptr, 22}, {"Chofer1Reintegro", "RC1", 11},
    {"Emp Chofer1", nullptr, 6}, {"Chofer2", nullptr, 22}, {"Chofer2Reintegro", "RC2", 11}, {"Emp Chofer2", nullptr, 6},
    {"Azafata", nullptr, 22}, {"Azafata1Reintegro", "RAU", 11}, {"Emp Aza", nullptr, 6}, {"Comentario", nullptr, 30},
    {"Trans", nullptr, 5}, {"Reint", nullptr, 17}, {"Linea", nullptr, 6}, {"HD_Refuerzo", "Rf", 3},
    {"PL", "Caract.", 5}, {"AltaFecha", nullptr, 16}, {"AltaUsuario", nullptr, 10}, {"Grupo", nullptr, 7},
    {"Clase", nullptr, 5}, {"Anuncio", "Se Anuncia a", 30}, {"OrdenSalida", "Orden de Salida", 13},
    {"GPS", nullptr, 4}, {"Emb.", nullptr, 4}, {"ServicioVinculadoFecha", "Vuelta Fecha", 16},
    {"ServicioVinculadoCodigo", "Vuelta", 6}, {"Ida", nullptr, 4}, {"Especial", nullptr, 7},
    {"CNRTListaPaxAutom", "LPax. Automática", 14}, {"CNRTListaEstado", "LPax. Estado", 11}, {"TarifaTipo", "TipoTarifa", 9},
    {"VinculacionEstado", "Vinculacion", 14}, {"VinculacionServicio", "Vinc.Serv", 8},
    {"VinculacionServicioFecha", "Vinc.Fecha", 16}, {"ContratoRef", nullptr, 10}, {"ContratoTipoServ", nullptr, 18},
    {"CaracteristicaServ", "Caracteristica", 24}, {"Parados", nullptr, 7}, {"NroOrdenSalida", "Nro Orden", 9},
    {"IdOperador", "Id Operador", 10}, {"TipoServicio", "Tipo Servicio", 11},
};

// Read by the row reader and the commands only.
constexpr const char* kInternas[] = {
    "HD_Est", "HD_Camino", "HD_Inh", "HD_Com", "HD_Cump", "HD_Prom", "HD_Chasis", "HD_Conexion", "HD_Fecha",
    "HD_RedondeoCantidad", "HD_RedondeoTipo", "HD_EmpresaDist", "HD_LlevaAzafata", "HD_IdaVueltaTipo", "HD_IdaVuelta",
    "HD_PromocionTipo", "HD_Promocion", "HD_FechaServicio", "HD_DesDist", "HD_CodDist", "HD_Aza", "HD_Cho2", "HD_Cho1",
    "HD_Ruta", "HD_KmsPactados", "HD_HorasPactadas", "HD_Reintegros", "HD_DosConductores", "HD_InfoPlantilla",
    "AcuerdoComercial", "ID", "HD_FechaLlegada", "FueraLinea", "ServicioVinculadoId", "HD_EMB", "ServicioVinculadoCalidad",
};

// Ties a column to an image list and says which field value shows which of its pictures.
struct Iconos {
    const char* campo;
    const char* lista;
    // Copied to MostrarDescripcion; only GPS and Emb. turn it off.
    bool descripcion;
    // Each entry holds a field value, a position in the image list and a description.
    QList<IconoColumnaDatos> valores;
};

// Each campo must name a column of the two tables above, because Disenio looks it up without an
// answer for unknown names. The position -1 lies outside every list and goes with an empty
// description, as for the value 0 of Notificado, Prioritario, PL and GPS. The Cump. values "P "
// and "F " are written with a trailing blank, which is part of the value.
QList<Iconos> TablaIconos()
{
    // Shared by Chofer1Reintegro and Chofer2Reintegro.
    const QList<IconoColumnaDatos> reintegrosChofer = {
        {QStringLiteral("E"), 0, QStringLiteral("Emitidos")}, {QStringLiteral("X"), 1, QStringLiteral(" ")},
        {QStringLiteral("I"), 2, QStringLiteral("Impresos")}};
    return {
        {"Est.", "dxImageListEstado", true,
         {{QStringLiteral("AC"), 0, QStringLiteral("Activo")}, {QStringLiteral("IN"), 1, QStringLiteral("Inactivo")},
          {QStringLiteral("VL"), 2, QStringLiteral("Vacio de línea")}, {QStringLiteral("FL"), 3, QStringLiteral("Fuera de línea")},
          {QStringLiteral("SE"), 4, QStringLiteral("Servicio FL Eliminado")}}},
        {"Notificado", "dxImageListNotificado", true,
         {{QStringLiteral("1"), 1, QStringLiteral("Plataforma Notificada")}, {QStringLiteral("0"), -1, QString()}}},
        {"Inh.", "dxImageListParadasInhab", true, {{QStringLiteral("S"), 0, QStringLiteral("Tiene paradas inhabilitadas")}}},
        {"Prioritario", "dxImageListPrioritario", true,
         {{QStringLiteral("1"), 0, QStringLiteral("Servicio con prioridad para la venta")}, {QStringLiteral("0"), -1, QString()}}},
        {"Com.", "dxImageListComentarios", true, {{QStringLiteral("S"), 0, QStringLiteral("Tiene comentarios")}}},
        {"Cump.", "dxImageListCumplidos", true,
         {{QStringLiteral("P "), 1, QStringLiteral("En curso")}, {QStringLiteral("F "), 2, QStringLiteral("Finalizado")}}},
        {"Prom.", "dxImageListPromActiva", true,
         {{QStringLiteral("0"), 0, QStringLiteral(" ")}, {QStringLiteral("1"), 1, QStringLiteral("Promocionado")}}},
        {"Chofer1Reintegro", "dxImageListReintegros", true, reintegrosChofer},
        {"Chofer2Reintegro", "dxImageListReintegros", true, reintegrosChofer},
        {"Azafata1Reintegro", "dxImageListReintegros", true,
         {{QStringLiteral("E"), 0, QStringLiteral("Emitidos")}, {QStringLiteral("X"), 1, QStringLiteral("s")},
          {QStringLiteral("I"), 2, QStringLiteral("Impresos")}}},
        {"Reint", "dxImageListReintegros", true,
         {{QStringLiteral("E"), 0, QStringLiteral("Emitidos")}, {QStringLiteral("P"), 1, QStringLiteral("Plantilla asignada")},
          {QStringLiteral("I"), 2, QStringLiteral("Impresos")}}},
        {"PL", "dxImageListCaracteristicas", true,
         {{QStringLiteral("1"), 0, QStringLiteral("Características asignadas")}, {QStringLiteral("0"), -1, QString()}}},
        {"GPS", "dxImageListGPS", false,
         {{QStringLiteral("1"), 1, QStringLiteral("Unidad con GPS")}, {QStringLiteral("0"), -1, QString()}}},
        {"Emb.", "dxImageListEstEmb", false,
         {{QStringLiteral("A"), 0, QStringLiteral("Embarque Abierto")}, {QStringLiteral("C"), 1, QStringLiteral("Embarque Cerrado")}}},
        {"VinculacionEstado", "dxImageListPreVinculacion", true,
         {{QStringLiteral("P"), 0, QStringLiteral("Pre-Vinculado")}, {QStringLiteral("V"), 1, QStringLiteral("Vinculado")}}},
    };
}

} // namespace ColumnasServiciosInterno
} // namespace

namespace ColumnasServicios {

// The lowest byte is red, the next green and the third blue; the top byte is ignored. For example
// 12058623 is 0xB7FFFF, which gives red 255, green 255 and blue 183, a pale yellow.
QColor ColorSistema(quint32 valor) { return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF)); }

// An unknown name gives an empty list, since QHash::value falls back to a default-made value.
QList<QPixmap> ImagenesDe(const QString& lista) { return ColumnasServiciosInterno::Listas().value(lista); }

// Works in two passes: all columns are appended first, then the details are set by name. The
// second pass holds references into the list, so nothing may be appended once it has begun.
QList<ColumnaGrillaDatos> Disenio(const QFontMetrics& fuente)
{
    QList<ColumnaGrillaDatos> columnas;
    // The average width of a digit, measured over ten and rounded down.
    const int caracter = fuente.horizontalAdvance(QStringLiteral("0000000000")) / 10;
    for (const ColumnasServiciosInterno::Visible& v : ColumnasServiciosInterno::kVisibles) {
        ColumnaGrillaDatos c;
        c.Campo = QLatin1String(v.campo);
        // A null title falls back to the field name. Titles are decoded as UTF-8 because some
        // carry accents, such as "LPax. Automática".
        c.Titulo = v.titulo ? QString::fromUtf8(v.titulo) : c.Campo;
        // The wider of the designed width and the title wins. At 7 pixels a digit Codigo gets 6 *
        // 7 + 12 = 54, unless its title plus 18 is more.
        c.Ancho = std::max(v.ancho * caracter + 12, fuente.horizontalAdvance(c.Titulo) + 18);
        columnas << c;
    }
    for (const char* campo : ColumnasServiciosInterno::kInternas) {
        ColumnaGrillaDatos c;
        c.Campo = c.Titulo = QLatin1String(campo);
        // Internal columns come after all the shown ones, hidden but still present in the list, so
        // they can be looked up and typed below like the others.
        c.Visible = false;
        c.Interna = true;
        columnas << c;
    }
    // Returns the column itself, not a copy, so that the settings below reach the list. It
    // searches from the start, shown columns first.
    const auto columna = [&columnas](const char* campo) -> ColumnaGrillaDatos& {
        for (ColumnaGrillaDatos& c : columnas)
            if (c.Campo == QLatin1String(campo))
                return c;
        // Reaching this is undefined behaviour, so a name used below must be spelled as in
        // kVisibles or kInternas; renaming a field there means renaming it here.
        Q_UNREACHABLE();
    };
    for (const char* campo : {"FechaLlegada", "ServicioVinculadoFecha", "VinculacionServicioFecha", "HD_Fecha", "Fecha"})
        columna(campo).Tipo = TipoColumnaDatos::Fecha;
    for (const char* campo : {"Ida", "Especial", "CNRTListaPaxAutom"}) {
        columna(campo).Tipo = TipoColumnaDatos::Casilla;
        columna(campo).Alineacion = Qt::AlignCenter;
    }
    for (const char* campo : {"HD_RedondeoCantidad", "Tot", "Lib", "Trans", "Parados"}) {
        columna(campo).Tipo = TipoColumnaDatos::Numero;
        columna(campo).Alineacion = Qt::AlignRight | Qt::AlignVCenter;
    }
    for (const char* campo : {"CL.", "TL.", "HD_Refuerzo", "CNRTListaEstado", "TarifaTipo", "ContratoRef", "ContratoTipoServ",
                              "CaracteristicaServ", "Parados", "NroOrdenSalida", "IdOperador", "TipoServicio", "GPS", "Emb.",
                              "Chofer1Reintegro", "Chofer2Reintegro", "Azafata1Reintegro"})
        columna(campo).Fondo = Qt::white;
    // The pale yellow 0xB7FFFF sets these three columns apart as a group.
    for (const char* campo : {"ServicioVinculadoFecha", "ServicioVinculadoCodigo", "Ida"})
        columna(campo).Fondo = ColorSistema(12058623);
    // 12648384 is 0xC0FFC0, a pale green with red 192, green 255 and blue 192.
    for (const char* campo : {"VinculacionEstado", "VinculacionServicio", "VinculacionServicioFecha"})
        columna(campo).Fondo = ColorSistema(12648384);
    // 32768 is 0x008000, a dark green; 4194432 on the next line is 0x400080, that is red 128,
    // green 0 and blue 64.
    columna("Linea").Tinta = ColorSistema(32768);
    columna("HD_Refuerzo").Tinta = ColorSistema(4194432);
    for (const char* campo : {"HD_Refuerzo", "GPS", "Emb.", "CNRTListaEstado", "CNRTListaPaxAutom", "VinculacionEstado"})
        columna(campo).Alineacion = Qt::AlignCenter;
    // Runs after the plain settings: it replaces the type of the column but leaves the white
    // background and the centring given above, as for GPS and Emb.
    for (const ColumnasServiciosInterno::Iconos& i : ColumnasServiciosInterno::TablaIconos()) {
        ColumnaGrillaDatos& c = columna(i.campo);
        c.Tipo = TipoColumnaDatos::Icono;
        c.Imagenes = ImagenesDe(QLatin1String(i.lista));
        c.Iconos = i.valores;
        c.MostrarDescripcion = i.descripcion;
    }
    ColumnaGrillaDatos& codigo = columna("Codigo");
    codigo.Resumen = ResumenColumna::Cuenta;
    codigo.FormatoResumen = QStringLiteral("# Servicios");
    columna("Tot").Resumen = ResumenColumna::Suma;
    columna("Lib").Resumen = ResumenColumna::Suma;
    return columnas;
}

// Takes the pictures from the same lists as the grid, so a legend entry cannot differ from the
// icon it explains. The pointer is used unchecked and must not be null.
void CargarLeyenda(LeyendaGrillaDatos* leyenda)
{
    // The position is the one TablaIconos uses: in dxImageListCumplidos 1 is the arrow of "P " and
    // 2 the tick of "F ".
    const struct {
        const char* lista;
        int imagen;
        const char* texto;
    } entradas[] = {
        {"dxImageListEstado", 0, "Activo"}, {"dxImageListEstado", 1, "Inactivo"}, {"dxImageListCumplidos", 1, "En Curso"},
        {"dxImageListCumplidos", 2, "Finalizado"}, {"dxImageListComentarios", 0, "Tiene Comentario"},
        {"dxImageListParadasInhab", 0, "Paradas Inhabilitadas"}, {"dxImageListPromActiva", 1, "Promocionado"},
        {"dxImageListPrioritario", 0, "Prioridad a la Venta"}, {"dxImageListNotificado", 1, "Plataforma Notificada"},
        {"dxImageListReintegros", 0, "Reint. Emitidos"}, {"dxImageListReintegros", 2, "Reint Impresos"},
        {"dxImageListReintegros", 1, "Reint. Plantilla"}, {"dxImageListEstado", 2, "Vacío Línea"},
        {"dxImageListEstado", 3, "Fuera de Línea"}, {"dxImageListCaracteristicas", 0, "Características"},
        {"dxImageListGPS", 1, "Unidad con GPS"}, {"dxImageListEstEmb", 0, "Abierto Embarcados"},
        {"dxImageListEstEmb", 1, "Cerrado Embarcados"},
    };
    // value() gives a null pixmap for a position outside the list, so a wrong entry would lose its
    // picture but keep its caption.
    for (const auto& e : entradas)
        leyenda->Agregar(ImagenesDe(QLatin1String(e.lista)).value(e.imagen), QString::fromUtf8(e.texto));
}

} // namespace ColumnasServicios
