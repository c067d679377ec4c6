/*
 * Lists the personal current account movement types of a company and lets the user add, modify,
 * annul or reactivate them. The check box chooses between the two views of the list, and with them
 * the direction of the annul button. Adding and modifying go through a modal editor that reports
 * back through Exito, while annulling is a direct server call after a question. Both paths end in
 * Releer, which loads the list again by movement code and then sets the buttons for the active
 * row.
 */
#include "frmPersonalMovimientos.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmPersonalMovimientosInterno {
const QString kSinFila = QStringLiteral("No hay ningún movimiento seleccionado");
} // namespace frmPersonalMovimientosInterno
} // namespace

// Builds the controls, lays them out and connects them; the grid starts without rows or columns
// and is filled in Form_Load. The first CaraAnular call matches the unchecked box and gives the
// annul button its icon.
frmPersonalMovimientos::frmPersonalMovimientos(QWidget* padre)
    : Ventana(padre, QStringLiteral("Movimientos Cuenta Corriente Personal"), QStringLiteral("Personal Cta Cte Tabla Movim"))
{
    grdMovimientos = Control<vaSpread>("grdMovimientos");
    grdMovimientos->SetMaxRows(0);
    grdMovimientos->SetMaxCols(0);
    grdMovimientos->SetOperationMode(ModoOperacion::Fila);
    grdMovimientos->setMinimumSize(560, 300);
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"), QStringLiteral("Actualizar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"), QStringLiteral("Actualizar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("An&ular"), QStringLiteral("Actualizar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    chkVerAnulados = Control<QCheckBox>("chkVerAnulados", QStringLiteral("Ver A&nulados"));
    CaraAnular(false);

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Control(grdMovimientos).Estira(1), F::Fila({chkVerAnulados, F::Estirar()}),
                               F::Botones({cmdAgregar, cmdModificar, cmdAnular}, {cmdVolver})}));
    resize(640, 420);

    connect(cmdAgregar, &QPushButton::clicked, this, &frmPersonalMovimientos::Agregar);
    connect(cmdModificar, &QPushButton::clicked, this, &frmPersonalMovimientos::Modificar);
    connect(cmdAnular, &QPushButton::clicked, this, &frmPersonalMovimientos::AnularActivar);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    connect(chkVerAnulados, &QCheckBox::toggled, this, [this](bool anulados) {
        // CargarLista reads the box itself, so only the button's face needs the new value passed
        // on.
        CaraAnular(anulados);
        CargarLista();
    });
    connect(grdMovimientos, &vaSpread::LeaveCell, this, [this](int, int, int, int nuevaFila, bool*) {
        // A leave event may carry no destination row; the buttons then keep the state of the row
        // being left.
        if (nuevaFila > 0)
            BotonesParaFila(nuevaFila);
    });
    // The annulled shown or not is a view.
    NoSonCambios({chkVerAnulados});
}

bool frmPersonalMovimientos::Form_Load()
{
    CargarLista();
    return true;
}

void frmPersonalMovimientos::CaraAnular(bool anulados)
{
    cmdAnular->setText(anulados ? QStringLiteral("Ac&tivar") : QStringLiteral("An&ular"));
    cmdAnular->setIcon(style()->standardIcon(anulados ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogDiscardButton));
}

// Loads the view chosen by the box, "1" asking for the annulled and "0" for the others, and goes
// to the first row. An empty list leaves the buttons as they were, which is why Modificar and
// AnularActivar check for a chosen row themselves.
void frmPersonalMovimientos::CargarLista()
{
    const Llamada lista = Llamada(QStringLiteral("Personal_Movimientos2_Gri"))
                              .Texto(Empresa)
                              .Texto(chkVerAnulados->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    Aplicacion()->CargarSQL2(grdMovimientos, lista, false, true, true);
    if (grdMovimientos->MaxRows() > 0) {
        grdMovimientos->SetActiveCell(1, 1);
        BotonesParaFila(1);
    }
}

QString frmPersonalMovimientos::Dato(const char* columna, int fila) const
{
    // Read silently: the row events also come while the list is reloaded.
    return GrillaVales::Texto(grdMovimientos, GrillaVales::Columna(grdMovimientos, columna), fila);
}

// Modify and annul follow the row: never on a system type, and only for a
// user who may add (the right the three buttons share).
void frmPersonalMovimientos::BotonesParaFila(int fila)
{
    if (fila < 1)
        return;
    // The enabled state of cmdAgregar stands for the user's right. Disabling that button for
    // another reason would therefore lock Modificar and Anular as well, on the next row change.
    const bool editable = Dato("Sistema", fila).trimmed() != QLatin1String("1") && cmdAgregar->isEnabled();
    cmdModificar->setEnabled(editable);
    cmdAnular->setEnabled(editable);
}

// Type 0 adds and ignores the row; type 1 modifies and hands the editor the values of that row as
// listed, with no new query. The list is reloaded only after a success.
bool frmPersonalMovimientos::AbrirEditor(int tipoOperacion, int fila)
{
    std::unique_ptr<Ventana> editor = RegistroVentanas::Crear("frmPersonalMovimientosABMD", this);
    if (!editor)
        return false;
    // Cleared before each opening, so a success left by an earlier editor cannot pass for this one
    // when the user cancels.
    Exito = false;
    editor->Fijar("Empresa", Empresa).Fijar("TipoOperacion", tipoOperacion);
    if (tipoOperacion == 1)
        editor->Fijar("Codigo", Dato("Codigo", fila).trimmed())
            .Fijar("Descripcion", Dato("Descripcion", fila).trimmed())
            .Fijar("Suma", Dato("Suma", fila))
            .Fijar("AltaFecha", Dato("AltaFecha", fila).trimmed())
            .Fijar("AltaUsuario", Dato("AltaUsuario", fila).trimmed());
    Plataforma::MostrarModal(editor.get());
    editor->Descargar();
    if (Exito)
        Releer();
    return Exito;
}

void frmPersonalMovimientos::Releer()
{
    FuncionesVarias::GrillaRecargar(grdMovimientos, {QStringLiteral("Codigo")}, [this] { CargarLista(); });
    // CargarLista sets the buttons for row 1, but the reload may end on another row, the one with
    // the former code. Without this call a system type could be left with Modificar enabled.
    BotonesParaFila(grdMovimientos->ActiveRow());
}

void frmPersonalMovimientos::Agregar() { AbrirEditor(0, 0); }

void frmPersonalMovimientos::Modificar()
{
    namespace I = frmPersonalMovimientosInterno;
    if (!grdMovimientos->HayFilaElegida()) {
        FuncionesVarias::MostrarMensaje(I::kSinFila);
        return;
    }
    AbrirEditor(1, grdMovimientos->ActiveRow());
}

// The view decides the action: with annulled types shown the button activates, otherwise it
// annuls. The question names the action, and any answer but Yes leaves everything untouched.
void frmPersonalMovimientos::AnularActivar()
{
    namespace I = frmPersonalMovimientosInterno;
    if (!grdMovimientos->HayFilaElegida()) {
        FuncionesVarias::MostrarMensaje(I::kSinFila);
        return;
    }
    const bool activar = chkVerAnulados->isChecked();
    if (Plataforma::MsgBox(QStringLiteral("¿Está seguro de ") + (activar ? QStringLiteral("activar") : QStringLiteral("anular"))
                               + QStringLiteral(" al movimiento seleccionado?"),
                           vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"), this)
        != vb::vbYes)
        return;
    const int fila = grdMovimientos->ActiveRow();
    // The third argument is the annulled state wanted, not the present one: code 12 chosen among
    // the annulled is sent with "0" and becomes active, while in the normal view it is sent with
    // "1".
    const Llamada baja = Llamada(QStringLiteral("Personal_Movimientos2_Baja"))
                             .Texto(Empresa)
                             .Texto(Dato("Codigo", fila).trimmed())
                             .Texto(activar ? QStringLiteral("0") : QStringLiteral("1"))
                             .Texto(Aplicacion()->Usuario);
    // A refusal is shown; the list is read again either way.
    RespuestaGrabacion::Grabar(*Aplicacion(), baja).Informar(QStringLiteral("No se pudo cambiar el estado del movimiento"));
    Releer();
}

ZOLM_VENTANA(frmPersonalMovimientos)

#include "moc_frmPersonalMovimientos.cpp"
