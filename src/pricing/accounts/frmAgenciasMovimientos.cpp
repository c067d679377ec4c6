/*
 * Lists a company's movement types and lets the user add, modify, annul, reactivate or print them.
 * CargarLista fills the grid for Empresa and the state of chkAnulado, and the row commands then
 * read the active row's cells by column header through Dato. After an accepted edit or a pass
 * through Anular, Releer loads the list again and AplicarReglas sets the buttons for the active
 * row. The caller's properties must be set before Form_Load, which already uses them.
 */
#include "frmAgenciasMovimientos.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmAgenciasMovimientosABM.h"
#include "platform/ControlReporte.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "pricing/ComunPrecios.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/ListaCatalogo.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmAgenciasMovimientos::frmAgenciasMovimientos(QWidget* padre)
    : Ventana(padre, QStringLiteral("Tipos de Movimiento"), QStringLiteral("Agencias CtaCte Tabla Movim"))
{
    Gr_MovAge = Control<vaSpread>("Gr_MovAge");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    chkAnulado = Control<QCheckBox>("chkAnulado", QStringLiteral("Ver anulados"));
    B_MovAgr = Control<QPushButton>("B_MovAgr", QStringLiteral("A&gregar"), QStringLiteral("Actualizar"));
    B_MovMod = Control<QPushButton>("B_MovMod", QStringLiteral("&Modificar"), QStringLiteral("Actualizar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("&Anular"), QStringLiteral("Actualizar"));
    cmdListadoTiposMovimiento =
        Control<QPushButton>("cmdListadoTiposMovimiento", QStringLiteral("&Imprimir Listado Tipos Movim."));
    B_MovVol = Control<QPushButton>("B_MovVol", QStringLiteral("&Volver"));
    // Built after the controls, whose pointers it takes, and before Poner, which places its Capa
    // in the window.
    m_lista = std::make_unique<ListaCatalogo>(
        this, ListaCatalogo::Controles{.Grilla = Gr_MovAge,
                                       .Busqueda = lblBusqueda,
                                       .Comandos = {B_MovAgr, B_MovMod, cmdAnular, cmdListadoTiposMovimiento},
                                       .Volver = B_MovVol,
                                       .Clave = {QStringLiteral("Codigo")}});
    ListaCatalogo::ActualizarBotonAnular(cmdAnular, false);
    // Set after ActualizarBotonAnular, so this is the caption that stays; the check box handler
    // keeps the same order.
    cmdAnular->setText(QStringLiteral("&Anular"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Fila({chkAnulado, F::Estirar()}), m_lista->Capa().Estira(1)}));
    resize(900, 500);

    connect(B_MovAgr, &QPushButton::clicked, this, [this] { Editar(QStringLiteral("A")); });
    connect(B_MovMod, &QPushButton::clicked, this, [this] { Editar(QStringLiteral("M")); });
    connect(cmdAnular, &QPushButton::clicked, this, &frmAgenciasMovimientos::Anular);
    connect(cmdListadoTiposMovimiento, &QPushButton::clicked, this, &frmAgenciasMovimientos::Imprimir);
    // clicked comes from the user's clicks and not from setChecked, so code that changes the box
    // has to reload the list itself. The caption follows the box, but what Anular does depends on
    // the row's own state.
    connect(chkAnulado, &QCheckBox::clicked, this, [this](bool anulados) {
        CargarLista();
        ListaCatalogo::ActualizarBotonAnular(cmdAnular, anulados);
        cmdAnular->setText(anulados ? QStringLiteral("&Activar") : QStringLiteral("&Anular"));
    });
    // The rules are applied to the row being entered, which the signal carries, and not to
    // ActiveRow. Moves within one row, or to no row, change nothing.
    connect(Gr_MovAge, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            AplicarReglas(nuevaFila);
    });
    NoSonCambios({this});
}

// Defined here, where ListaCatalogo is a complete type, as the unique pointer needs in order to
// delete it.
frmAgenciasMovimientos::~frmAgenciasMovimientos() = default;

bool frmAgenciasMovimientos::Form_Load()
{
    m_lista->PrepararBusqueda(1);
    FuncionesVarias::AgregarEmpresaAlTitulo(this, EmpresaNombre);
    CargarLista();
    QApplication::restoreOverrideCursor();
    // CargarLista applies the rules only when there are rows. This call covers the empty grid too,
    // where it disables both buttons.
    AplicarReglas(1);
    return true;
}

QString frmAgenciasMovimientos::Dato(const char* columna, int fila) const
{
    // Trimmed, so that comparisons with "0" and "1" hold for padded values.
    return m_lista->Dato(QLatin1String(columna), fila).trimmed();
}

void frmAgenciasMovimientos::CargarLista()
{
    // The second parameter asks for the annulled types with "1" and for the others with "0".
    Aplicacion()->CargarSQL(Gr_MovAge,
                            Llamada(QStringLiteral("Agencias_Movimientos_Tipos_Gri3"))
                                .Texto(Empresa)
                                .Texto(chkAnulado->isChecked() ? QStringLiteral("1") : QStringLiteral("0")),
                            false, true);
    m_lista->Buscador().SetTextoBusqueda(QString());
    if (Gr_MovAge->MaxRows() > 0)
        AplicarReglas(1);
}

void frmAgenciasMovimientos::AplicarReglas(int fila)
{
    // With no row there is nothing to modify or annul.
    if (Gr_MovAge->MaxRows() < 1 || fila < 1 || Dato("Sistema", fila) == QLatin1String("1") || !B_MovAgr->isEnabled()) {
        // Besides the empty grid, two cases lock both buttons: a row whose "Sistema" is "1", and a
        // disabled B_MovAgr, whose state governs the other two.
        B_MovMod->setEnabled(false);
        cmdAnular->setEnabled(false);
        return;
    }
    // A type already used can no longer be modified, but it can still be annulled.
    B_MovMod->setEnabled(Dato("FueUsado", fila) != QLatin1String("1"));
    cmdAnular->setEnabled(true);
}

void frmAgenciasMovimientos::Editar(const QString& opcion)
{
    const int fila = Gr_MovAge->ActiveRow();
    frmAgenciasMovimientosABM editor(this);
    editor.Empresa = Empresa;
    editor.pEmpTitulo = EmpresaNombre;
    editor.ObjetoCrystal = ObjetoCrystal;
    // The active row's code is passed when adding as well as when modifying; Opcion tells the two
    // apart.
    editor.pMovimiento = Dato("Codigo", fila);
    editor.Opcion = opcion;
    // Cleared before the dialog opens, so a success left from an earlier edit cannot cause a
    // reload. The list is read again only if the flag is set while the dialog runs.
    Exito = false;
    Plataforma::MostrarModal(&editor);
    if (Exito)
        Releer();
}

void frmAgenciasMovimientos::Releer()
{
    m_lista->Recargar([this] { CargarLista(); });
    // CargarLista ends by applying the rules to row 1, so they are applied once more for the row
    // that is active after the reload.
    AplicarReglas(Gr_MovAge->ActiveRow());
}

void frmAgenciasMovimientos::Anular()
{
    const int fila = Gr_MovAge->ActiveRow();
    // ActiveRow can be 0, and a grid without rows has nothing to annul; both end with the message.
    if (fila < 1 || Gr_MovAge->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    const QString anulado = Dato("Anulado", fila);
    const QString descripcion = Dato("Descripcion", fila);
    const QString codigo = Dato("Codigo", fila);
    // Only "0" counts as active. The state sent is the new one: an active type goes out with "1"
    // and an annulled one with "0".
    const bool activo = anulado == QLatin1String("0");
    if (Plataforma::MsgBox((activo ? QStringLiteral("¿ Está seguro que desea dar de baja ") : QStringLiteral("¿ Está seguro que desea activar "))
                               + QStringLiteral("\n al movimiento ") + descripcion,
                           vb::vbYesNo | vb::vbQuestion, QStringLiteral("Atención "))
        == vb::vbYes) {
        const QString estado = activo ? QStringLiteral("1") : QStringLiteral("0");
        ClsAplicacion& app = *Aplicacion();
        if (app.ConsultarSQL(Llamada(QStringLiteral("Agencias_Movimientos_Baja")).Texto(Empresa).Texto(codigo).Texto(estado))) {
            // The first field of the answer is a result code, where "0" is success; with another
            // value the second field holds the text to show.
            if (app.Campo(1).trimmed() != QLatin1String("0"))
                FuncionesVarias::MostrarMensaje(app.Campo(2));
            else
                FuncionesVarias::MostrarMensaje(activo ? QStringLiteral("Anulación exitosa") : QStringLiteral("Activación exitosa"));
        }
    }
    // Runs after a "No" or a refusal too, so the list then shows the server's present state in
    // every case but the early return.
    Releer();
}

void frmAgenciasMovimientos::Imprimir()
{
    Plataforma::ControlReporte* reporte = ComunPrecios::Reporte(ObjetoCrystal);
    // Cleared before anything is set, since the control comes from the caller or is the program's
    // own and may hold the settings of another report.
    NEEDED1::LimpiarReporte(reporte);
    if (Gr_MovAge->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay datos para imprimir"));
        return;
    }
    const bool anulados = chkAnulado->isChecked();
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("Agencias_Movimientos_Tipos.Rpt"));
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    // These are the same two values CargarLista sends, so the report covers the same choice of
    // company and state as the grid.
    reporte->StoredProcParam[0] = Empresa;
    reporte->StoredProcParam[1] = anulados ? QStringLiteral("1") : QStringLiteral("0");
    // The user name becomes a text inside a report formula, so it needs its quotes.
    reporte->Formulas[0] = QStringLiteral("fUsuario = ") + FuncionesVarias::EntreComillas(Aplicacion()->Usuario);
    reporte->Formulas[1] = anulados ? QStringLiteral("SubTitulo = 'Tipos de Movimientos anulados'")
                                    : QStringLiteral("SubTitulo = 'Tipos de Movimientos activos'");
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    // Starts the report, so it has to come after all the settings above.
    reporte->SetAction(1);
}

ZOLM_VENTANA(frmAgenciasMovimientos)

#include "moc_frmAgenciasMovimientos.cpp"
