/*
 * Picks agencies for a set of stretches and sends both to the server as one batch. The constructor
 * lays out and wires the controls, Form_Load fills the combos, Buscar loads the grid, and
 * MarcarFila and SeleccionarTodos change its ticks. The ticks live in the grid's Sel column and
 * nowhere else, so GrabarAgencias reads them back from the cells. The stretches have to be handed
 * in through Iniciar and AgregarTramos before the user accepts. The outcome stays in m_exito,
 * which the caller reads once the dialog is gone from the screen.
 */
#include "frmServiciosPromociones2Agencias.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/Odbc.h"
#include "platform/CuadroCombo.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmServiciosPromociones2Agencias::frmServiciosPromociones2Agencias(QWidget* padre)
    : Ventana(padre, QStringLiteral("Seleccion de Agencias"))
{
    fpCodigo = Control<fpText>("fpCodigo");
    fpNombre = Control<fpText>("fpNombre");
    fpLocalidad = Control<fpText>("fpLocalidad");
    fpCodigo->setMaxLength(6);
    cmbProvincias = Control<CuadroCombo>("cmbProvincias");
    cmdProvinciasSeleccionar = Control<QPushButton>("cmdProvinciasSeleccionar");
    cmbPaises = Control<CuadroCombo>("cmbPaises");
    cmdSeleccionarPaises = Control<QPushButton>("cmdSeleccionarPaises");
    for (CuadroCombo* c : {cmbProvincias, cmbPaises})
        c->setMinimumContentsLength(24);
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    chkSeleccionartodos = Control<QCheckBox>("chkSeleccionartodos", QStringLiteral("Seleccionar Todos"));
    grdAgencias = Control<vaSpread>("grdAgencias");
    // The grid starts with no columns, so until a search brings them ColumnaSel has nothing to
    // find and the ticking methods return early.
    grdAgencias->SetMaxRows(0);
    grdAgencias->SetMaxCols(0);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Campos({
                           {"Código:", fpCodigo, "Provincia:", cmbProvincias, cmdProvinciasSeleccionar},
                           {"Nombre:", fpNombre, "Pais:", cmbPaises, cmdSeleccionarPaises},
                           {"Localidad:", fpLocalidad, F::Elemento(), F::Elemento(), cmdBuscar},
                       }),
                       chkSeleccionartodos,
                       F::Control(grdAgencias).Estira(1),
                       F::Botones({}, {cmdAceptar, cmdCancelar}),
                   }));
    resize(760, 520);
    ComboBusqueda::Unir(cmbProvincias, cmdProvinciasSeleccionar,
                        {.Titulo = QStringLiteral("Provincias"), .Enter = ComboBusqueda::ConEnter::Valida});
    ComboBusqueda::Unir(cmbPaises, cmdSeleccionarPaises,
                        {.Titulo = QStringLiteral("Paises"), .Enter = ComboBusqueda::ConEnter::Valida});
    // Leaving a combo checks its code and leaves the text as typed.
    for (CuadroCombo* c : {cmbProvincias, cmbPaises})
        connect(c, &CuadroCombo::LostFocus, this, [c] { FuncionesVarias::ComboValidarCodigo(c); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmServiciosPromociones2Agencias::Buscar);
    connect(chkSeleccionartodos, &QCheckBox::toggled, this, &frmServiciosPromociones2Agencias::SeleccionarTodos);
    connect(grdAgencias, &vaSpread::Click, this, [this](int, int fila) { MarcarFila(fila); });
    // Hides instead of closing, and just when the batch went through; after a refusal the ticks
    // remain on screen for another try.
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (GrabarAgencias())
            hide();
    });
    // Cancelling never touches m_exito: it is false from the start and after a refused batch, so
    // the caller sees no success.
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // A picker: the template holds the agencies chosen.
    NoSonCambios({this});
}

bool frmServiciosPromociones2Agencias::Form_Load()
{
    NEEDED1::ConfigurarTexto(fpCodigo, true, true);
    NEEDED1::ConfigurarTexto(fpNombre, false);
    NEEDED1::ConfigurarTexto(fpLocalidad, false);
    Aplicacion()->CargarControlesMR(this, Llamada(QStringLiteral("frmServiciosPromociones2Agencias_Design")), true);
    // Cleared after the load, not before, so that whatever the load selected is dropped and the
    // first search starts with no province or country chosen.
    cmbProvincias->setCurrentIndex(-1);
    cmbPaises->setCurrentIndex(-1);
    return true;
}

// Leaves one blank entry, not an empty list. GrabarAgencias skips entries without an origin, so
// the blank one never reaches the batch.
void frmServiciosPromociones2Agencias::Iniciar() { m_tramos = {Tramo{}}; }

// Appends without looking for duplicates. An entry with an empty sOrigen is accepted here but
// dropped when the batch is built.
void frmServiciosPromociones2Agencias::AgregarTramos(const QString& sOrigen, const QString& sDestino,
                                                     const QString& sCalidad, const QString& sFPAGO)
{
    m_tramos.append({sOrigen, sDestino, sCalidad, sFPAGO});
}

// Looks the column up by name at each use, since the columns come with the search result. Callers
// take a value below 1 as "no such column".
int frmServiciosPromociones2Agencias::ColumnaSel() const
{
    QString sel = QStringLiteral("Sel");
    return FuncionesVarias::GrillaBuscarColumna(grdAgencias, sel);
}

// Searches with the filters trimmed and the combos reduced to their codes. The typed agency code
// is kept aside because it also chooses the message when no rows come back: blank gives the
// general one, while "123" gives the one about that agency.
void frmServiciosPromociones2Agencias::Buscar()
{
    const QString codigo = fpCodigo->text().trimmed();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Aplicacion()->CargarSQL(grdAgencias,
                            Llamada(QStringLiteral("Servicios_Promos_Agencias_Grilla"))
                                .Texto(Empresa)
                                .Texto(codigo)
                                .Texto(fpNombre->text().trimmed())
                                .Texto(fpLocalidad->text().trimmed())
                                .Texto(CuadroCombo::CodigoDe(cmbProvincias->currentText().trimmed()))
                                .Texto(CuadroCombo::CodigoDe(cmbPaises->currentText().trimmed())),
                            false, true);
    QApplication::restoreOverrideCursor();
    if (grdAgencias->MaxRows() > 0)
        return;
    FuncionesVarias::MostrarMensaje(codigo.isEmpty() ? QStringLiteral("No se encontraron agencias")
                                                     : QStringLiteral("La agencia no existe o está anulada"));
}

// Writes "1" or "0" in the Sel cell of the loaded rows, following the box. It does nothing while
// m_guarda is up, which is when MarcarFila is clearing the box itself.
void frmServiciosPromociones2Agencias::SeleccionarTodos()
{
    if (m_guarda)
        return;
    const int col = ColumnaSel();
    if (col < 1)
        return;
    const QString marca = chkSeleccionartodos->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    for (int fila = 1; fila <= grdAgencias->MaxRows(); ++fila)
        grdAgencias->SetText(col, fila, marca);
}

void frmServiciosPromociones2Agencias::MarcarFila(int fila)
{
    // A click outside the data rows, such as row 0, is ignored, as is one made before there is a
    // Sel column.
    const int col = ColumnaSel();
    if (fila < 1 || fila > grdAgencias->MaxRows() || col < 1)
        return;
    // A cell holding "1" turns to "0"; anything else, an empty cell included, turns to "1".
    grdAgencias->SetText(col, fila, grdAgencias->GetText(col, fila) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
    // Clearing the box emits toggled at once, which calls SeleccionarTodos; without the guard that
    // would write "0" in the whole column and lose the tick just made.
    m_guarda = true;
    chkSeleccionartodos->setChecked(false);
    m_guarda = false;
}

// Builds the batch in a fixed order: two general calls, one tmpBaja per stretch, one AG_tmpAlta
// per ticked agency, one TR_tmpAlta per stretch, and tmpGenerar last, once the rows it follows are
// in. With 2 stretches and 3 ticked agencies that is 2 + 2 + 3 + 2 + 1 = 10 calls; with no agency
// ticked the batch still goes, with 7.
bool frmServiciosPromociones2Agencias::GrabarAgencias()
{
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Servicios_Promos_Agencias_AG_tmpBaja"))
         << Llamada(QStringLiteral("Servicios_Promos_Agencias_TR_tmpBaja"));
    // Drops the blank entry left by Iniciar, so both loops over the stretches work on the same
    // filtered list.
    QList<Tramo> tramos;
    for (const Tramo& t : m_tramos)
        if (!t.sOrigen.isEmpty())
            tramos << t;
    for (const Tramo& t : tramos)
        lote << Llamada(QStringLiteral("Servicios_Promos_Agencias_tmpBaja")).Texto(t.sOrigen).Texto(t.sDestino).Texto(t.sCalidad).Texto(t.sFPAGO);
    const int colSel = ColumnaSel();
    QString codigo = QStringLiteral("Codigo");
    const int colCodigo = FuncionesVarias::GrillaBuscarColumna(grdAgencias, codigo);
    // The column checks sit in the loop condition: if either column is missing the loop does not
    // run, and the batch carries no agencies.
    for (int fila = 1; colSel > 0 && colCodigo > 0 && fila <= grdAgencias->MaxRows(); ++fila)
        if (grdAgencias->GetText(colSel, fila) == QLatin1String("1"))
            lote << Llamada(QStringLiteral("Servicios_Promos_Agencias_AG_tmpAlta")).Texto(Empresa).Texto(grdAgencias->GetText(colCodigo, fila).trimmed());
    for (const Tramo& t : tramos)
        lote << Llamada(QStringLiteral("Servicios_Promos_Agencias_TR_tmpAlta"))
                    .Texto(Empresa)
                    .Texto(t.sOrigen)
                    .Texto(t.sDestino)
                    .Texto(t.sCalidad)
                    .Texto(t.sFPAGO);
    lote << Llamada(QStringLiteral("Servicios_Promos_Agencias_tmpGenerar"));
    ClsAplicacion& app = *Aplicacion();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app.ConsultarSQL(lote);
    QApplication::restoreOverrideCursor();
    // The answer is not read; a batch the driver refused leaves nothing done.
    m_exito = app.RetornoEjecucion() != Db::SQL_ERROR;
    return m_exito;
}

ZOLM_VENTANA(frmServiciosPromociones2Agencias)

#include "moc_frmServiciosPromociones2Agencias.cpp"
