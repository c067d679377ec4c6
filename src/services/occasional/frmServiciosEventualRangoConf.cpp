/*
 * Shows the result of the server's range check and lets the user accept or cancel the whole range.
 * Form_Load runs Chequear, MarcarQuitadas and Contar in that order: the first builds the grid and
 * drops the dates that could not be locked, the second drops the dates where a removed stop is
 * occupied, and the third counts what is left. The bold font of a date's header cell is the only
 * record that the date will be generated, and the three steps and the accept button share it. Both
 * answers hide the window rather than destroy it, so its public fields can still be read
 * afterwards.
 */
#include "frmServiciosEventualRangoConf.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "IconosEventual.h"
#include "app/ClsAplicacion.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEventualRangoConfInterno {
const QColor kAmarillo(255, 255, 128);
const QColor kRojo(255, 0, 0);

// Darkens a colour by a bitwise AND of each channel, which keeps the hue recognisable. Yellow
// (255, 255, 128) with (232, 232, 232) gives (232, 232, 128).
QColor Y(const QColor& c, const QColor& mascara)
{
    return QColor(c.red() & mascara.red(), c.green() & mascara.green(), c.blue() & mascara.blue());
}

// QColor::name() gives the #rrggbb form that a style sheet accepts, so (255, 120, 120) becomes
// #ff7878.
QString Fondo(const QColor& c) { return QStringLiteral("background-color: %1").arg(c.name()); }
} // namespace frmServiciosEventualRangoConfInterno
} // namespace

frmServiciosEventualRangoConf::frmServiciosEventualRangoConf(QWidget* padre)
    : Ventana(padre, QStringLiteral("Confirmación de Eventual para un Rango"), QString(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // The window manager's close, Escape and Alt+F4 are "Cancelar".
    Opciones.Escape = TeclaEscape::Cierra;
    lblRutaN = Control<QLabel>("lblRutaN");
    lblRecorridoN = Control<QLabel>("lblRecorridoN");
    lblCantidadAGenerar = Control<QLabel>("lblCantidadAGenerar");
    grdServicios = Control<vaSpread>("grdServicios");
    lblMensajeNoBloqueadoColor = Control<QLabel>("lblMensajeNoBloqueadoColor");
    lblMensajeNoGenerarColor = Control<QLabel>("lblMensajeNoGenerarColor");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    for (QLabel* l : {lblRutaN, lblRecorridoN, lblCantidadAGenerar})
        l->setStyleSheet(QStringLiteral("font-weight: bold"));

    auto* capa = new QVBoxLayout(this);
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(new QLabel(QStringLiteral("Se generarán servicios eventuales con la ruta:"), this));
    cabecera->addWidget(lblRutaN);
    cabecera->addWidget(new QLabel(QStringLiteral("y el recorrido:"), this));
    cabecera->addWidget(lblRecorridoN);
    cabecera->addWidget(new QLabel(QStringLiteral("para el rango de fechas seleccionado"), this));
    cabecera->addStretch();
    capa->addLayout(cabecera);
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Total de servicios a generar:"), this));
    total->addWidget(lblCantidadAGenerar);
    total->addStretch();
    capa->addLayout(total);
    capa->addWidget(grdServicios, 1);
    auto* referencias = new QGroupBox(QStringLiteral("Referencias"), this);
    auto* capaRef = new QGridLayout(referencias);
    lblMensajeNoBloqueadoColor->setFixedSize(24, 14);
    lblMensajeNoGenerarColor->setFixedSize(24, 14);
    capaRef->addWidget(lblMensajeNoBloqueadoColor, 0, 0);
    capaRef->addWidget(new QLabel(QStringLiteral("No se generará el servicio ya que no pudo ser bloqueado"), referencias), 0, 1);
    capaRef->addWidget(lblMensajeNoGenerarColor, 1, 0);
    capaRef->addWidget(new QLabel(QStringLiteral("No se generará el servicio ya que tiene ascenso o descenso de pasajeros, "
                                                 "reservas o stock"), referencias), 1, 1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(referencias, 1);
    pie->addWidget(cmdAceptar);
    pie->addWidget(cmdCancelar);
    capa->addLayout(pie);
    resize(900, 520);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosEventualRangoConf::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosEventualRangoConf::cmdCancelar_Click);
    NoSonCambios({this});
}

// The order matters: Chequear switches redraw off and MarcarQuitadas switches it on again, and
// Contar needs the header fonts in their final state.
bool frmServiciosEventualRangoConf::Form_Load()
{
    namespace I = frmServiciosEventualRangoConfInterno;
    lblMensajeNoBloqueadoColor->setStyleSheet(I::Fondo(ColorNoBloqueado));
    lblMensajeNoGenerarColor->setStyleSheet(I::Fondo(ColorNoGenerar));
    lblRutaN->setText(Ruta);
    lblRecorridoN->setText(Recorrido);
    // Chequear appends date columns after the last one, so the grid has to start empty.
    grdServicios->SetMaxRows(0);
    grdServicios->SetMaxCols(0);
    Chequear();
    MarcarQuitadas();
    Contar();
    return true;
}

// Row 0 is the header; its bold font stands for "this date will be generated".
bool frmServiciosEventualRangoConf::FechaMarcada(int col) const
{
    return grdServicios->Efectivo(col, 0).fuente.bold();
}

// Paints the column with the reason and takes the bold off its header. A date dropped for both
// reasons keeps the later colour, ColorNoGenerar, because MarcarQuitadas runs after Chequear. The
// header changes even when the grid has no stop rows.
void frmServiciosEventualRangoConf::Desmarcar(int col, const QColor& color)
{
    if (grdServicios->MaxRows() > 0)
        grdServicios->Celdas(col, 1, col, grdServicios->MaxRows()).SetBackColor(color);
    grdServicios->Celda(col, 0).SetFontBold(false);
}

// A single server call answers with five result sets that must be read in a fixed order: stops,
// dates, occupation, unlocked dates and the key. Once sigue turns false, the later blocks are
// skipped. A set for which ConsultarSQLMR answers false skips only its own block, since sigue
// stays true and the next set is still read.
void frmServiciosEventualRangoConf::Chequear()
{
    namespace I = frmServiciosEventualRangoConfInterno;
    ClsAplicacion* app = Aplicacion();
    vaSpread* g = grdServicios;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g->SetReDraw(false);
    g->SetMaxCols(2);
    g->SetText(1, 0, QStringLiteral("CodigoParada"));
    g->SetText(2, 0, QStringLiteral("Parada"));
    // Zero width hides the stop code, but the column must stay: occupation rows and removed stops
    // are matched against it.
    g->SetColWidth(1, 0);
    g->SetColWidth(2, 30);
    g->SetColsFrozen(2);
    // Month first, whatever the locale: 4 March 2024 at 08:05 is sent as 03/04/2024 08:05.
    const QString fmt = QStringLiteral("MM/dd/yyyy HH:mm");
    const Llamada sql = Llamada(QStringLiteral("Servicios_Eventual_RangosChequear"))
                            .Texto(Empresa).Texto(Servicio).Texto(Fecha.toString(fmt)).Texto(FechaDesde.toString(fmt))
                            .Texto(FechaHasta.toString(fmt)).Texto(app->Usuario);
    bool hay = app->ConsultarSQLMR(false, sql, false);
    bool sigue = app->RetornoEjecucion() >= 0;
    // 1: stops.
    if (sigue && hay) {
        app->MoveFirst();
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
            g->SetMaxRows(i);
            g->SetText(1, i, app->Campo(QStringLiteral("CodigoParada")));
            g->SetText(2, i, app->Campo(QStringLiteral("Descripcion")));
        }
    }
    // 2: dates.
    if (sigue && (sigue = app->HayMasResultados()) && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        app->MoveFirst();
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
            // Dates go after the two stop columns, so the first is column 3 and three dates fill
            // columns 3 to 5. The loops over dates start at 3 for this reason.
            const int col = g->MaxCols() + 1;
            g->SetMaxCols(col);
            g->SetText(col, 0, app->Campo(QStringLiteral("Fecha")));
            // Every date starts out marked; the later steps only take marks away.
            g->Celda(col, 0).SetFontBold(true);
            // At least 6, and wide enough for the whole date.
            g->SetColWidth(col, std::max(6.0, g->MaxTextColWidth(col) + 1));
        }
    }
    // 3: occupation; a row naming a stop or a date the grid lacks is left out.
    if (sigue && (sigue = app->HayMasResultados()) && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        app->MoveFirst();
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
            const QString oc = app->Campo(QStringLiteral("HD_Oc")).trimmed();
            // Empty or non-numeric text converts to 0 and is skipped like a real zero.
            if (oc.toDouble() <= 0)
                continue;
            const QString parada = app->Campo(QStringLiteral("Parada")).trimmed().toUpper();
            const QString fecha = app->Campo(QStringLiteral("Fecha")).trimmed();
            // Both searches stop at their first match, and -1 means not found. If a stop code
            // appears twice in the grid, the occupation goes to the upper row.
            int fila = -1, col = -1;
            for (int f = 1; f <= g->MaxRows() && fila < 0; ++f)
                if (g->GetText(1, f).trimmed().toUpper() == parada)
                    fila = f;
            for (int c = 3; c <= g->MaxCols() && col < 0; ++c)
                if (g->GetText(c, 0).trimmed() == fecha)
                    col = c;
            if (fila > 0 && col > 0)
                g->SetText(col, fila, oc);
        }
    }
    if (g->MaxRows() > 0 && g->MaxCols() > 0) {
        // The base colour goes on before any date is unmarked; painted later, it would cover the
        // reason colours.
        g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetLock(true).SetBackColor(I::kAmarillo);
        // Only cells with a positive figure become pictures. The figure is cut to a whole number
        // to choose the icon, so 2.7 asks for icon 2. MarcarQuitadas later recognises an occupied
        // cell by its picture type and a picture that is not null.
        for (int c = 3; c <= g->MaxCols(); ++c)
            for (int f = 1; f <= g->MaxRows(); ++f)
                if (const double v = g->GetText(c, f).toDouble(); v > 0) {
                    auto celda = g->Celda(c, f);
                    celda.SetCellType(TipoCelda::Imagen).SetTypePictCenter(true).SetTypePictMaintainScale(true)
                        .SetTypePictStretch(true);
                    if (const QPixmap icono = IconosEventual::Ocupacion(int(v)); !icono.isNull())
                        celda.SetTypePictPicture(icono);
                }
        g->Celdas(2, 1, 2, g->MaxRows()).SetBackColor(I::Y(I::kAmarillo, QColor(232, 232, 232)));
    }
    g->SetOperationMode(ModoOperacion::SoloLectura);
    // 4: dates whose service the check could not lock.
    if (sigue && (sigue = app->HayMasResultados()) && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        app->MoveFirst();
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
            // Matched as text against the header, so this set must write its dates just as the
            // second set does.
            const QString fecha = app->Campo(QStringLiteral("FechaSinBloquear")).trimmed();
            for (int c = 3; c <= g->MaxCols(); ++c)
                if (g->GetText(c, 0).trimmed() == fecha)
                    Desmarcar(c, ColorNoBloqueado);
        }
    }
    // 5: the key of the range work.
    if (sigue && (sigue = app->HayMasResultados()) && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        app->MoveFirst();
        // cmdAceptar_Click puts this key in each exclusion call, tying it to the work this check
        // opened.
        Conexion = app->Campo(QStringLiteral("Conexion")).trimmed();
    }
    // The body is empty because the condition itself moves on to the next result set. This also
    // uses up the sets left over when the reading stopped early.
    while (app->HayMasResultados()) {
    }
    QApplication::restoreOverrideCursor();
}

// Drops the dates on which a stop taken off the route is occupied. The first pass turns the
// removed stops red and unmarks the dates; the second shades the whole row of each red stop.
void frmServiciosEventualRangoConf::MarcarQuitadas()
{
    namespace I = frmServiciosEventualRangoConfInterno;
    vaSpread* g = grdServicios;
    for (const QString& codigo : ParadasQuitadas) {
        // Compared trimmed and without regard to case, as the occupation rows are.
        const QString buscado = codigo.trimmed().toUpper();
        for (int f = 1; f <= g->MaxRows(); ++f) {
            if (g->GetText(1, f).trimmed().toUpper() != buscado)
                continue;
            // The red background is also the flag by which the second pass finds the row.
            g->Celda(2, f).SetBackColor(I::kRojo).SetFontBold(true).SetForeColor(Qt::white);
            for (int c = 3; c <= g->MaxCols(); ++c) {
                const EstiloCelda e = g->Efectivo(c, f);
                if (e.tipo == TipoCelda::Imagen && !e.imagen.isNull()) {
                    Desmarcar(c, ColorNoGenerar);
                    // The outline shows which stop caused the date to be dropped, as the whole
                    // column has the same colour.
                    g->Celda(c, f).SetCellBorder(LadoBorde::Contorno, Qt::black, EstiloBorde::Solido);
                }
            }
        }
    }
    // Runs after all the unmarking so that the shade mixes with each column's final colour: cyan
    // (0, 255, 255) becomes (0, 202, 202), and plain yellow becomes (222, 202, 128).
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (g->Efectivo(2, f).fondo == I::kRojo)
            for (int c = 3; c <= g->MaxCols(); ++c)
                g->Celda(c, f).SetBackColor(I::Y(g->Efectivo(c, f).fondo, QColor(222, 202, 202)));
    // Ends the pause in drawing that Chequear began.
    g->SetReDraw(true);
}

// With 15 date columns of which 3 were unmarked, the label reads "12 de 15" and CantidadAGenerar
// is 12.
void frmServiciosEventualRangoConf::Contar()
{
    int fechas = 0, marcadas = 0;
    for (int c = 3; c <= grdServicios->MaxCols(); ++c) {
        ++fechas;
        if (FechaMarcada(c))
            ++marcadas;
    }
    CantidadAGenerar = marcadas;
    lblCantidadAGenerar->setText(QString::number(marcadas) + QStringLiteral(" de ") + QString::number(fechas));
}

void frmServiciosEventualRangoConf::cmdAceptar_Click()
{
    // Any answer but yes leaves the window open with its results untouched.
    if (Plataforma::MsgBox(QStringLiteral("Se generarán servicios eventuales para los servicios seleccionados, con ruta ")
                               + Ruta + QStringLiteral(" y recorrido ") + Recorrido + QStringLiteral(". ¿Desea continuar?"),
                           vb::vbYesNo + vb::vbCritical, QStringLiteral("Atención"), this)
        != vb::vbYes)
        return;
    // Clears what an earlier answer may have left; without emptying the batch, a second accept
    // would queue the same exclusions twice.
    Cancelado = false;
    CantidadAGenerar = 0;
    StringRangosGenerar.Vaciar();
    // Marked dates are only counted, while each unmarked one adds a call carrying its header text
    // and the key. The calls are collected here, not run. Accepting with no marked date is
    // possible and leaves CantidadAGenerar at 0.
    for (int c = 3; c <= grdServicios->MaxCols(); ++c) {
        if (FechaMarcada(c))
            ++CantidadAGenerar;
        else
            StringRangosGenerar << Llamada(QStringLiteral("Servicios_Eventual_RangosUpd"))
                                       .Texto(grdServicios->GetText(c, 0)).Texto(Conexion).Texto(QStringLiteral("0"));
    }
    hide();
}

// CantidadAGenerar keeps the figure from Contar, so Cancelado has to be looked at before the
// count.
void frmServiciosEventualRangoConf::cmdCancelar_Click()
{
    Cancelado = true;
    hide();
}

void frmServiciosEventualRangoConf::closeEvent(QCloseEvent* evento)
{
    // A close that arrives after either button has hidden the window must not turn an accepted
    // answer into a cancelled one.
    if (isVisible())
        cmdCancelar_Click();
    evento->accept();
}

ZOLM_VENTANA(frmServiciosEventualRangoConf)

#include "moc_frmServiciosEventualRangoConf.cpp"
