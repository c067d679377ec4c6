/*
 * Lists services in a grid, lets the user put agreed hours and kilometres into chosen rows, and
 * stores the grid in one batch. Form_Load fills and formats the grid, then selects the service
 * named by the caller. AplicarASeleccion only changes grid text; the database is written when
 * Aceptar finds a pending change and hands over to GrabarCambios. Columns are found by heading
 * text, so these lookups work only after CargarGrilla has run. Aceptar and Cancelar report the
 * outcome by setting Exito on the calling window before they close.
 */
#include "frmServiciosHorasKmsPactados.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QRegularExpressionValidator>

#include "GrillaAsignacion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/Odbc.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmServiciosHorasKmsPactadosInterno {
const QColor kAzul(0, 0, 255);

// A number field that may stay blank: a blank leaves its column as it is.
void ConfigurarNumero(fpText* campo)
{
    campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    campo->setMaximumWidth(100);
    // Up to seven digits, then an optional point with up to two decimals: "1234567.89" passes,
    // while "12,5" and "-3" do not. The pattern also matches empty text, and its largest number
    // equals the upper limit of the grid cells. The field is the validator's parent and deletes
    // it.
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d{0,7}(\\.\\d{0,2})?$")),
                                                        campo));
}
} // namespace frmServiciosHorasKmsPactadosInterno
} // namespace

frmServiciosHorasKmsPactados::frmServiciosHorasKmsPactados(QWidget* padre)
    : Ventana(padre, QStringLiteral("Horas y Kms Pactados")), m_busqueda(std::make_unique<clsGrilla>())
{
    namespace I = frmServiciosHorasKmsPactadosInterno;
    Opciones.Centrar = false;
    fpHorasPactadas = Control<fpText>("fpHorasPactadas");
    fpKmsPactados = Control<fpText>("fpKmsPactados");
    I::ConfigurarNumero(fpHorasPactadas);
    I::ConfigurarNumero(fpKmsPactados);
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("A&plicar"));
    cmdAplicar->setToolTip(QStringLiteral("Aplica la Hora y los Kms a la selección"));
    panBusqueda = Control<QWidget>("panBusqueda");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar"));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    grdPrincipal = Control<vaSpread>("grdPrincipal");
    grdPrincipal->SetMaxRows(0);
    grdPrincipal->SetMaxCols(0);
    fraBotones = Control<QWidget>("fraBotones");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1), cmdCopiarAlPortapapeles}).Margenes(0));
    F::Poner(fraBotones, F::Botones({}, {cmdAceptar, cmdCancelar}).Margenes(0));
    F::Poner(this, F::Columna({
                       F::Fila({"Horas", fpHorasPactadas, F::Espacio(12), "Kms. pactados", fpKmsPactados, cmdAplicar,
                                F::Estirar()}),
                       panBusqueda,
                       F::Control(grdPrincipal).Estira(1),
                       fraBotones,
                   }));
    resize(FuncionesVarias::TwipsAPixeles(10500, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(7000, this, Qt::Vertical));

    m_busqueda->Conectar(grdPrincipal, lblBusqueda);
    connect(cmdAplicar, &QPushButton::clicked, this, &frmServiciosHorasKmsPactados::AplicarASeleccion);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosHorasKmsPactados::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosHorasKmsPactados::Cancelar);
    // The hours and kilometres applied to the services; the values typed and the selection make them.
    Opciones.AlSalirConCambios = SinAceptar();
    // Typing in the window is not counted as a change; AplicarASeleccion raises the mark itself.
    NoSonCambios({this});
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdPrincipal, false); });
}

frmServiciosHorasKmsPactados::~frmServiciosHorasKmsPactados() = default;

bool frmServiciosHorasKmsPactados::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    // The window starts with no pending change, so Aceptar straight after opening stores nothing.
    CambiosGuardados();
    CargarGrilla();
    m_busqueda->SetColumnaBusqueda(1);
    m_busqueda->SetearColumnaBusqueda();
    // Setting the search column moves the active cell; no row is chosen by it.
    grdPrincipal->selectionModel()->clearSelection();
    SeleccionarServicio();
    return true;
}

// Finds a column by its heading; callers treat a result of zero or less as "not there". The search
// works on a local copy, so the caller's string stays as it was.
int frmServiciosHorasKmsPactados::Columna(const QString& titulo) const
{
    QString nombre = titulo;
    return FuncionesVarias::GrillaBuscarColumna(grdPrincipal, nombre);
}

// The load must come first, because both formatting steps look up headings and row counts of the
// filled grid. The override cursor is a stack in Qt, so the set here needs its matching restore at
// the end.
void frmServiciosHorasKmsPactados::CargarGrilla()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Aplicacion()->CargarSQL2(grdPrincipal, Llamada(QStringLiteral("frmServicioHorasKmsPact_Design")), false, true, true);
    ConfigurarColumnasPactadas();
    FormatearGrilla();
    QApplication::restoreOverrideCursor();
}

void frmServiciosHorasKmsPactados::ConfigurarColumnasPactadas()
{
    GrillaAsignacion::PrepararSeleccion(grdPrincipal);
    const int desde = Columna(QStringLiteral("Hrs. Pact")), hasta = Columna(QStringLiteral("Kms. Pact"));
    // The cell type is applied to the whole span between the two headings, so hours must not stand
    // to the right of kilometres. With columns 8 and 9 the span is 8 to 9; with 9 and 8 nothing is
    // set. An empty grid has no cells to type.
    if (desde <= 0 || hasta < desde || grdPrincipal->MaxRows() == 0)
        return;
    grdPrincipal->Celdas(desde, 1, hasta, grdPrincipal->MaxRows())
        .SetCellType(TipoCelda::Decimal)
        .SetTypeFloatDecimalPlaces(2)
        .SetTypeFloatMin(-9999999.99)
        .SetTypeFloatMax(9999999.99)
        .SetTypeHAlign(AlineacionH::Derecha);
}

void frmServiciosHorasKmsPactados::FormatearGrilla()
{
    namespace I = frmServiciosHorasKmsPactadosInterno;
    vaSpread* g = grdPrincipal;
    const int filas = g->MaxRows();
    if (filas == 0)
        return;
    const int colDes = Columna(QStringLiteral("Des")), colCodigo = Columna(QStringLiteral("Codigo"));
    // The centring runs from the first column up to "Des", and the shading below likewise up to
    // "Codigo", so moving either heading changes how many columns are affected.
    if (colDes > 0)
        g->Celdas(1, 1, colDes, filas).SetTypeHAlign(AlineacionH::Centro);
    if (colCodigo > 0)
        g->Celdas(1, 1, colCodigo, filas).SetBackColor(palette().color(QPalette::Midlight));
    const int colHora = Columna(QStringLiteral("Hora"));
    if (colHora > 0)
        g->Celdas(colHora, 1, colHora, filas).SetForeColor(I::kAzul);
    // The colour covers the heading's column and the one to its right. The minimum keeps the range
    // inside the grid when the heading is last: column 12 of 12 gives 12 to 12.
    for (const QString& titulo : {QStringLiteral("Ori"), QStringLiteral("Est.")})
        if (const int col = Columna(titulo); col > 0)
            g->Celdas(col, 1, std::min(col + 1, g->MaxCols()), filas).SetForeColor(I::kAzul);
}

// Looks for the row whose code, date and time equal the caller's service. Without a code, a needed
// column or a match, no row is selected and the window still opens.
void frmServiciosHorasKmsPactados::SeleccionarServicio()
{
    if (CodigoServicio.isEmpty())
        return;
    vaSpread* g = grdPrincipal;
    const int colCodigo = Columna(QStringLiteral("Codigo")), colFecha = Columna(QStringLiteral("Fecha"));
    const int colHora = Columna(QStringLiteral("Hora"));
    if (colCodigo <= 0 || colFecha <= 0 || colHora <= 0)
        return;
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        // The date is rewritten with two-digit day and month to match the form of FechaServicio:
        // "5/3/2024" with time "08:30" is compared as "05/03/2024 08:30". Text that is not a date
        // is compared as it stands.
        const QDate dia = QDate::fromString(g->GetText(colFecha, fila).trimmed(), QStringLiteral("d/M/yyyy"));
        const QString fecha = dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : g->GetText(colFecha, fila).trimmed();
        if (g->GetText(colCodigo, fila) == CodigoServicio &&
            fecha + QLatin1Char(' ') + g->GetText(colHora, fila).trimmed() == FechaServicio) {
            // The first matching row wins and ends the search.
            g->SetActiveCell(colHora, fila);
            g->SetFilaSeleccionada(fila, true);
            return;
        }
    }
}

void frmServiciosHorasKmsPactados::AplicarASeleccion()
{
    MarcarCambio();
    vaSpread* g = grdPrincipal;
    if (g->SelModeSelCount() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar algún servicio para poder Aplicar"), 48);
        return;
    }
    // A blank field leaves its column alone, but a typed 0 is a value and is written as "0.00".
    // The text is normalised to two decimals, so "7.5" becomes "7.50".
    const QString horas = fpHorasPactadas->text().trimmed(), kms = fpKmsPactados->text().trimmed();
    const int colHoras = Columna(QStringLiteral("Hrs. Pact")), colKms = Columna(QStringLiteral("Kms. Pact"));
    for (int fila : GrillaAsignacion::FilasParaAplicar(g)) {
        if (!horas.isEmpty() && colHoras > 0)
            g->SetText(colHoras, fila, QString::number(horas.toDouble(), 'f', 2));
        if (!kms.isEmpty() && colKms > 0)
            g->SetText(colKms, fila, QString::number(kms.toDouble(), 'f', 2));
    }
}

// With no pending change there is nothing to store: the caller gets Exito false and the window
// closes. Otherwise GrabarCambios decides whether it closes.
void frmServiciosHorasKmsPactados::Aceptar()
{
    if (HayCambiosSinGuardar()) {
        GrabarCambios();
        return;
    }
    if (Ventana* tablero = Llamador())
        tablero->Fijar("Exito", false);
    close();
}

void frmServiciosHorasKmsPactados::GrabarCambios()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    vaSpread* g = grdPrincipal;
    ClsAplicacion& app = *Aplicacion();
    const int colCodigo = Columna(QStringLiteral("Codigo")), colFecha = Columna(QStringLiteral("Fecha"));
    const int colHora = Columna(QStringLiteral("Hora")), colHoras = Columna(QStringLiteral("Hrs. Pact"));
    const int colKms = Columna(QStringLiteral("Kms. Pact"));
    LoteLlamadas lote;
    // Rows that were never applied are sent too, with the values they were loaded with. Code, date
    // and time are read back from the grid text to identify the service, so those cells must keep
    // their loaded form.
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        lote << Llamada(QStringLiteral("Servicios_HorasKms_Modificar2"))
                    .Texto(Empresa)
                    .Texto(g->GetText(colCodigo, fila))
                    .FechaHora(GrillaAsignacion::Salida(g->GetText(colFecha, fila), g->GetText(colHora, fila)))
                    .Texto(g->GetText(colHoras, fila))
                    .Texto(g->GetText(colKms, fila))
                    .Texto(app.Usuario.trimmed());
    // An empty list has nothing to store. A refused save was shown by the
    // application; the window stays with the values to try again.
    if (!lote.Vacio() && !app.ConsultarSQL(lote) && app.RetornoEjecucion() == Db::SQL_ERROR) {
        // This exit needs both a false result and SQL_ERROR; a false result with another return
        // code goes on as a successful save. The wait cursor has to come off here as well, because
        // the restore below is not reached.
        QApplication::restoreOverrideCursor();
        return;
    }
    if (Ventana* tablero = Llamador())
        tablero->Fijar("Exito", true);
    QApplication::restoreOverrideCursor();
    // The mark is cleared before closing, so the window does not leave with changes still pending.
    CambiosGuardados();
    close();
}

void frmServiciosHorasKmsPactados::Cancelar()
{
    // If PuedeSalir refuses, the window stays open and Exito is not touched.
    if (!PuedeSalir())
        return;
    if (Ventana* tablero = Llamador())
        tablero->Fijar("Exito", false);
    close();
}

ZOLM_VENTANA(frmServiciosHorasKmsPactados)

#include "moc_frmServiciosHorasKmsPactados.cpp"
