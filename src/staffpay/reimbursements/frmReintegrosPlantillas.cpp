/*
 * Lists a company's templates in a grid and runs the commands on the chosen one. The checkbox
 * decides both which list is asked for and whether cmdAnular annuls or activates. AbrirEditor
 * opens the editor window by its registered name, hands it its input through properties and learns
 * through Exito whether it saved. Commands that may change data end in Releer, which wraps
 * CargarListaPlantillas so that the chosen row is found again by its code.
 */
#include "frmReintegrosPlantillas.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

frmReintegrosPlantillas::frmReintegrosPlantillas(QWidget* padre) : Ventana(padre, QStringLiteral("Plantillas de reintegros"))
{
    // Form_Load centres the window itself.
    Opciones.Centrar = false;
    grdPlantillas = Control<vaSpread>("grdPlantillas");
    grdPlantillas->SetMaxRows(0);
    grdPlantillas->SetMaxCols(0);
    auto* fraContenedor = Control<QWidget>("fraContenedor");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("An&ular"));
    cmdAnular->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar Grilla al Portapapeles"));
    chkVerAnulados = Control<QCheckBox>("chkVerAnulados", QStringLiteral("Ver A&nulados"));

    namespace F = Formulario;
    F::Poner(fraContenedor, F::Botones({cmdAgregar, cmdConsultar, cmdModificar, cmdAnular}, {cmdVolver}).Margenes(0));
    F::Poner(this, F::Columna({F::Control(grdPlantillas).Estira(1), F::Fila({chkVerAnulados, F::Estirar(), cmdCopiarAlPortapapeles}),
                               fraContenedor}));
    resize(760, 420);

    // The number is the editor's TipoOperacion: 0 adds, 1 modifies, 2 consults.
    connect(cmdAgregar, &QPushButton::clicked, this, [this] { AbrirEditor(0); });
    connect(cmdModificar, &QPushButton::clicked, this, [this] { AbrirEditor(1); });
    connect(cmdConsultar, &QPushButton::clicked, this, [this] { AbrirEditor(2); });
    connect(cmdAnular, &QPushButton::clicked, this, &frmReintegrosPlantillas::AnularActivarPlantilla);
    // The face of cmdAnular changes together with the list, because AnularActivarPlantilla takes
    // its direction from this same checkbox.
    connect(chkVerAnulados, &QCheckBox::toggled, this, [this](bool anulados) {
        cmdAnular->setText(anulados ? QStringLiteral("Ac&tivar") : QStringLiteral("An&ular"));
        cmdAnular->setIcon(style()->standardIcon(anulados ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogDiscardButton));
        CargarListaPlantillas();
    });
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdPlantillas, false); });
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The annulled shown or not is a view.
    NoSonCambios({chkVerAnulados});
}

bool frmReintegrosPlantillas::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    CargarListaPlantillas();
    return true;
}

void frmReintegrosPlantillas::CargarListaPlantillas()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada lista = Llamada(QStringLiteral("Personal_Reintegros_Plant_Gri"))
                              .Texto(Empresa)
                              .Texto(chkVerAnulados->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    app.CargarSQL2(grdPlantillas, lista, false, true, false);
    const auto buscar = [this](const char* nombre) {
        QString n = QString::fromUtf8(nombre);
        return FuncionesVarias::GrillaBuscarColumna(grdPlantillas, n);
    };
    // Column positions are looked up after each load, as they depend on the columns the answer
    // brought.
    m_colCodigo = buscar("Codigo");
    m_colDescripcion = buscar("Descripcion");
    const int filas = grdPlantillas->MaxRows();
    // A first row with a blank code counts as no data. If the code column is not found, column 1
    // is tested in its place.
    if (filas >= 1 && !grdPlantillas->GetText(m_colCodigo > 0 ? m_colCodigo : 1, 1).trimmed().isEmpty()) {
        grdPlantillas->SetColsFrozen(1);
        if (m_colCodigo > 0) {
            grdPlantillas->Celdas(m_colCodigo, 1, m_colCodigo, filas).SetFontBold(true).SetBackColor(QColor(202, 202, 202));
            // Widens the loaded width by a fifth, 10 becoming 12, which leaves room for the bold
            // text.
            grdPlantillas->SetColWidth(m_colCodigo, grdPlantillas->ColWidth(m_colCodigo) * 1.2);
        }
        if (m_colDescripcion > 0) {
            grdPlantillas->Celdas(m_colDescripcion, 1, m_colDescripcion, filas)
                .SetFontBold(true)
                .SetForeColor(QColor(255, 0, 0))
                .SetBackColor(QColor(222, 222, 222));
            grdPlantillas->SetColWidth(m_colDescripcion, grdPlantillas->ColWidth(m_colDescripcion) * 1.2);
        }
        grdPlantillas->SetReDraw(true);
    } else {
        // Drops any blank row, so it cannot be picked as a template, before the message is shown.
        grdPlantillas->SetMaxRows(0);
        grdPlantillas->SetReDraw(true);
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay datos para la consulta solicitada"), 0);
    }
}

QString frmReintegrosPlantillas::CodigoActivo() const
{
    const int fila = grdPlantillas->ActiveRow();
    // Rows count from 1, so a lower number means no active row and gives an empty code. A value
    // that cannot be read gives an empty code as well.
    if (fila < 1)
        return QString();
    return FuncionesVarias::GrillaDatoLeer(grdPlantillas, QStringLiteral("Codigo"), fila).value_or(QString()).trimmed();
}

void frmReintegrosPlantillas::AbrirEditor(int tipoOperacion)
{
    // Adding needs no row; modifying and consulting work on the chosen one.
    if (tipoOperacion != 0 && !grdPlantillas->HayFilaElegida()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna plantilla seleccionada"), 0);
        return;
    }
    std::unique_ptr<Ventana> editor = RegistroVentanas::Crear("frmReintegrosPlantillasABM", this);
    if (!editor)
        return;
    // The properties must be set before the window is shown, because the editor's Form_Load reads
    // them to build its query and choose its mode.
    editor->Fijar("Empresa", Empresa).Fijar("TipoOperacion", tipoOperacion);
    if (tipoOperacion != 0)
        editor->Fijar("Codigo", CodigoActivo());
    // Returns once the editor is finished, so Exito is tested below only after the editor has had
    // its chance to write it.
    Plataforma::MostrarModal(editor.get());
    editor->Descargar();
    // A consultation changes nothing, so it skips the reload whatever Exito holds.
    if (tipoOperacion != 2 && Exito)
        Releer();
}

void frmReintegrosPlantillas::AnularActivarPlantilla()
{
    if (!grdPlantillas->HayFilaElegida()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna plantilla seleccionada"), 0);
        return;
    }
    // The checkbox gives the direction for the whole list; the row's own state is not looked at.
    const bool activar = chkVerAnulados->isChecked();
    if (Plataforma::MsgBox(QStringLiteral("¿Está seguro de ") + (activar ? QStringLiteral("activar") : QStringLiteral("anular"))
                               + QStringLiteral(" a la plantilla seleccionada?"),
                           vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"), this)
        == vb::vbNo)
        return;
    // The flag sent is the state wanted, the reverse of the one used to load the list: with the
    // box ticked the list was asked for with 1, and activating sends 0.
    const Llamada baja = Llamada(QStringLiteral("Personal_Reintegros_Plant_Baja"))
                             .Texto(Empresa)
                             .Texto(CodigoActivo())
                             .Texto(activar ? QStringLiteral("0") : QStringLiteral("1"))
                             .Texto(Aplicacion()->Usuario);
    // The outcome is reported to the user but does not decide what follows: the list is read again
    // after a refusal too, and so shows what is really stored.
    RespuestaGrabacion::Grabar(*Aplicacion(), baja).Informar();
    Releer();
}

void frmReintegrosPlantillas::Releer()
{
    // The row is matched by Codigo because row numbers shift when a template enters or leaves the
    // list.
    FuncionesVarias::GrillaRecargar(grdPlantillas, {QStringLiteral("Codigo")}, [this] { CargarListaPlantillas(); });
}

ZOLM_VENTANA(frmReintegrosPlantillas)

#include "moc_frmReintegrosPlantillas.cpp"
