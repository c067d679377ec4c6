/*
 * Lets the user pick one concept template, with the templates in the upper grid and the items of
 * the current one in the lower. The caller sets Empresa and Fecha and then calls CargarPlantillas;
 * each move to another row reloads the items through CargarGrillaTiposDeConceptos, which drops
 * those not valid at Fecha. Accepting hides the window and keeps the instance, while cancelling or
 * closing unloads it, and Acepto tells the two apart by that alone.
 */
#include "frmSeleccionaPlantillaConcepto.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "SeleccionConceptos.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmSeleccionaPlantillaConcepto::frmSeleccionaPlantillaConcepto(QWidget* padre)
    : Ventana(padre, QStringLiteral("Seleccionar Plantilla de Conceptos"))
{
    grdPlantillas = Control<vaSpread>("grdPlantillas");
    grdPlantillas->SetOperationMode(ModoOperacion::Fila);
    grd = Control<vaSpread>("grd");
    grd->SetOperationMode(ModoOperacion::SoloLectura);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({"Seleccione una Plantilla de Conceptos", F::Control(grdPlantillas).Estira(1),
                               "Tipos de Conceptos Asociados a la Plantilla", F::Control(grd).Estira(1),
                               F::Botones({}, {cmdAceptar, cmdCancelar})}));
    resize(520, 480);
    // Moves within the same row are ignored, so they cost no query. The row being entered is
    // passed on, so the load does not depend on what ActiveRow reports during the event.
    connect(grdPlantillas, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila != fila)
            CargarGrillaTiposDeConceptos(nuevaFila);
    });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmSeleccionaPlantillaConcepto::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
}

bool frmSeleccionaPlantillaConcepto::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    grdPlantillas->SetMaxCols(2);
    grdPlantillas->SetMaxRows(0);
    grdPlantillas->SetText(1, 0, QStringLiteral("Id"));
    grdPlantillas->SetText(2, 0, QStringLiteral("Descripción"));
    // Zero width keeps the id out of sight, yet Aceptar and the item query read it from this
    // column.
    grdPlantillas->SetColWidth(1, 0);
    grdPlantillas->SetColWidth(2, 40);
    grd->SetMaxCols(6);
    grd->SetMaxRows(0);
    // A width of 0 hides the column. The others get at least the listed width and grow when the
    // heading needs more, so "Kms" gets 9 or its text width, whichever is larger.
    const std::pair<const char*, double> columnas[] = {{"", 0}, {"Descripción", 22}, {"Kms", 9}, {"Hs", 9}, {"", 0}, {"", 0}};
    for (int c = 1; c <= 6; ++c) {
        grd->SetText(c, 0, QString::fromUtf8(columnas[c - 1].first));
        grd->SetColWidth(c, columnas[c - 1].second > 0 ? std::max(columnas[c - 1].second, grd->MaxTextColWidth(c)) : 0);
    }
    return true;
}

void frmSeleccionaPlantillaConcepto::CargarPlantillas()
{
    // Comes before any row is written, because the grids need the columns that Form_Load sets up.
    Cargar();
    grdPlantillas->SetMaxRows(0);
    ClsAplicacion& app = *Aplicacion();
    Llamada llamada(QStringLiteral("Conceptos_Plantillas_Grilla1"));
    llamada.Texto(Empresa).Texto(QStringLiteral("0"));
    SeleccionConceptos::AgregarFecha(llamada, Fecha);
    const bool hay = app.ConsultarSQLMR(false, llamada, false);
    grdPlantillas->SetMaxRows(0);
    if (hay) {
        const int n = app.cantidad();
        grdPlantillas->SetMaxRows(n);
        for (int f = 1; f <= n; ++f, app.MoveNext()) {
            grdPlantillas->SetText(1, f, app.Campo(QStringLiteral("hd_id")));
            grdPlantillas->SetText(2, f, app.Campo(QStringLiteral("Descripción")));
        }
    }
    // The empty body is enough because HayMasResultados itself advances; running it to the end
    // leaves no pending result for the next query on the shared application object.
    while (app.HayMasResultados()) {
    }
    if (grdPlantillas->MaxRows() > 0) {
        grdPlantillas->Celdas(1, 1, 2, grdPlantillas->MaxRows()).SetLock(true);
        // Makes the first template current, so Aceptar finds a valid row even if the user never
        // clicks the grid.
        grdPlantillas->SetActiveCell(2, 1);
    }
}

bool frmSeleccionaPlantillaConcepto::ItemVigente(const QString& fecha, const QString& desde, const QString& hasta)
{
    // An item is filtered out only when there are dates to compare: a reference or a start that
    // cannot be read makes it count as valid.
    const QDateTime referencia = SeleccionConceptos::LeerFecha(fecha);
    const QDateTime inicio = SeleccionConceptos::LeerFecha(desde);
    if (!referencia.isValid() || !inicio.isValid())
        return true;
    // A "dd/mm/yyyy" text has 10 characters, so its end moves to 23:59:59 and a reference at 18:30
    // that day still matches. With " 12:00" added it has 16 characters and is taken as it stands.
    QDateTime fin = SeleccionConceptos::LeerFecha(hasta);
    // A last day without a time counts to the end of that day.
    if (fin.isValid() && hasta.trimmed().size() <= 10)
        fin = QDateTime(fin.date(), QTime(23, 59, 59));
    // Both ends are inclusive, and an end that cannot be read means the item has no end.
    return inicio <= referencia && (!fin.isValid() || referencia <= fin);
}

void frmSeleccionaPlantillaConcepto::CargarGrillaTiposDeConceptos(int fila)
{
    // The list is emptied before the row is checked, so a row outside the grid leaves it blank
    // instead of showing another template's items.
    const int f = fila > 0 ? fila : grdPlantillas->ActiveRow();
    grd->SetMaxRows(0);
    if (f < 1 || f > grdPlantillas->MaxRows())
        return;
    ClsAplicacion& app = *Aplicacion();
    if (app.ConsultarSQLMR(false, Llamada(QStringLiteral("Conceptos_Plantillas_Items_Select")).Texto(grdPlantillas->GetText(1, f)),
                           false))
        for (int n = app.cantidad(), i = 1; i <= n; ++i, app.MoveNext()) {
            // Skipped records still advance, since MoveNext sits in the loop header. Grid rows are
            // therefore counted apart from records: 5 records with 2 out of date fill rows 1 to 3.
            if (!ItemVigente(Fecha, app.Campo(QStringLiteral("Desde")), app.Campo(QStringLiteral("Hasta"))))
                continue;
            const int r = grd->MaxRows() + 1;
            grd->SetMaxRows(r);
            const QString porKms = app.Campo(QStringLiteral("PorKms")).trimmed();
            const QString porHs = app.Campo(QStringLiteral("PorHs")).trimmed();
            grd->SetText(m_lColID, r, app.Campo(QStringLiteral("ConceptoTipoId")).trimmed());
            grd->SetText(m_lColDescripcion, r, app.Campo(QStringLiteral("Descripcion")));
            SeleccionConceptos::CeldaValor(grd, m_lColValorKms, r, porKms == QLatin1String("1"), app.Campo(QStringLiteral("ValorKms")));
            SeleccionConceptos::CeldaValor(grd, m_lColValorHs, r, porHs == QLatin1String("1"), app.Campo(QStringLiteral("ValorHs")));
            // The raw flags go into zero-width columns, where a reader of the grid can still tell
            // whether an item is paid by kilometre or by hour.
            grd->SetText(m_lColPorKilometros, r, porKms);
            grd->SetText(m_lColPorHoras, r, porHs);
        }
    while (app.HayMasResultados()) {
    }
    if (grd->MaxRows() > 0)
        grd->Celdas(1, 1, 6, grd->MaxRows()).SetLock(true);
}

void frmSeleccionaPlantillaConcepto::Aceptar()
{
    const int f = grdPlantillas->ActiveRow();
    if (f > 0 && f <= grdPlantillas->MaxRows()) {
        PlantillaID = grdPlantillas->GetText(1, f).trimmed();
        // Hiding instead of closing matters: a close would reach closeEvent, unload the window and
        // make Acepto return false.
        hide();
        return;
    }
    FuncionesVarias::MostrarMensaje(QStringLiteral("No se ha elegido ninguna Plantilla de Conceptos"));
}

void frmSeleccionaPlantillaConcepto::closeEvent(QCloseEvent* e)
{
    e->accept();
    // The Cancel button also ends here, so giving up in either way leaves no instance behind.
    Descargar();
}

// Meaningful only after the window has been shown and before the caller unloads it.
bool frmSeleccionaPlantillaConcepto::Acepto() { return Ventana::HayInstancia<frmSeleccionaPlantillaConcepto>(); }

ZOLM_VENTANA(frmSeleccionaPlantillaConcepto)

#include "moc_frmSeleccionaPlantillaConcepto.cpp"
