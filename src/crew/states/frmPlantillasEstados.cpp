/*
 * Lists the state templates of the company chosen in a combo, and opens the editor on them or
 * switches a template between active and annulled. Each company choice runs the same chain:
 * CargarGrilla reads the rows, UbicarColumnas finds the columns by title, and FormatearGrilla
 * sizes them. The column numbers found there are shared by the row commands, so they must be known
 * before a cell is read by meaning. ListaCatalogo supplies the search and the reload that keeps
 * the chosen row, and Releer uses it after adding, modifying or annulling.
 */
#include "frmPlantillasEstados.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmPlantillasEstadosABM.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/ClsSeguridad.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/ListaCatalogo.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmPlantillasEstados::frmPlantillasEstados(QWidget* padre)
    : Ventana(padre, QStringLiteral("Plantillas de Estados"), QStringLiteral("Personal"))
{
    // One right covers the three commands that change data; Consultar is created without it.
    const QString derecho = QStringLiteral("Plantillas de Permisos ABM");
    EmpCod = Control<CuadroCombo>("EmpCod");
    EmpCod->setMinimumContentsLength(24);
    cmdEmpresaSeleccionar = Control<QPushButton>("cmdEmpresaSeleccionar");
    griPlantillas = Control<vaSpread>("griPlantillas");
    griPlantillas->SetMaxRows(0);
    griPlantillas->SetOperationMode(ModoOperacion::Fila);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("&Anular"), derecho);
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"), derecho);
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"), derecho);
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));
    // Id is the key by which the list recognises a template again after a reload.
    Lista = new ListaCatalogo(this, {.Grilla = griPlantillas,
                                     .Busqueda = lblBusqueda,
                                     .Comandos = {cmdConsultar, cmdAnular, cmdModificar, cmdAgregar},
                                     .Anular = cmdAnular,
                                     .Volver = cmdCancelar,
                                     .Clave = {QStringLiteral("Id")}});
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Fila({"&Empresas", EmpCod, cmdEmpresaSeleccionar, F::Estirar()}),
                               Lista->Capa().Estira(1)}));
    resize(760, 480);

    ComboBusqueda* empresas = ComboBusqueda::Unir(
        EmpCod, cmdEmpresaSeleccionar,
        {.Titulo = QStringLiteral("Empresa"),
         .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
         .AyudaBoton = QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"),
         .AlEscribir = ComboBusqueda::Validar::Opcional,
         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    connect(empresas, &ComboBusqueda::Vaciado, this, &frmPlantillasEstados::VaciarLista);
    // A choice can also leave the combo blank, and then the rows of the previous company must not
    // stay on view.
    connect(empresas, &ComboBusqueda::Elegido, this, [this] {
        if (EmpCod->currentText().trimmed().isEmpty())
            VaciarLista();
    });
    // An index of -1 means that no entry is selected, so nothing is loaded for it.
    connect(EmpCod, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0)
            EmpresaElegida();
    });
    connect(EmpCod, &CuadroCombo::LostFocus, this, [this] {
        if (EmpCod->currentText().trimmed().isEmpty())
            VaciarLista();
    });
    // Typed letters become capitals.
    connect(EmpCod, &CuadroCombo::KeyPress, this, [this](int* codigo) {
        // A key that is already a capital, or has none, goes through untouched. For a typed "a"
        // the key is cancelled with 0 and "A" is inserted in its place; insert works at the cursor
        // and replaces any selected text, as normal typing would.
        const int mayuscula = NEEDED1::TeclaMayuscula(*codigo);
        if (mayuscula == *codigo || !EmpCod->lineEdit())
            return;
        *codigo = 0;
        EmpCod->lineEdit()->insert(Plataforma::CaracterAnsiVb(mayuscula));
    });
    // The row being entered is passed on explicitly, so the button's text does not depend on
    // whether the grid has already moved its active row. Moves within one row change nothing.
    connect(griPlantillas, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            ActualizarBotonAnular(nuevaFila);
    });
    connect(cmdAgregar, &QPushButton::clicked, this, &frmPlantillasEstados::Agregar);
    connect(cmdModificar, &QPushButton::clicked, this, &frmPlantillasEstados::Modificar);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmPlantillasEstados::Consultar);
    connect(cmdAnular, &QPushButton::clicked, this, &frmPlantillasEstados::Anular);
    NoSonCambios({this});
}

frmPlantillasEstados::~frmPlantillasEstados() = default;

bool frmPlantillasEstados::Form_Load()
{
    Lista->PrepararBusqueda(1);
    // The rights the security object gave stand; PermisoActualizar can only take them away.
    for (QPushButton* b : {cmdAgregar, cmdModificar, cmdAnular})
        b->setEnabled(b->isEnabled() && PermisoActualizar);
    ClsAplicacion& app = *Aplicacion();
    {
        // Signals are blocked while the combo fills, because each index change would otherwise run
        // EmpresaElegida and read the grid for an entry nobody chose.
        const QSignalBlocker bloqueo(EmpCod);
        app.ComboCargarSQLMR(EmpCod, Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app.Empresa).Texto(app.Legajo));
        // The results left over are consumed before the next statement uses the same application
        // object.
        while (app.HayMasResultados()) {
        }
        // Filling a combo can select its first entry; that is undone while signals are still
        // blocked.
        EmpCod->setCurrentIndex(-1);
    }
    // Only the text is set here. Design reads the templates of this company once the window has
    // loaded.
    EmpCod->setEditText(app.Empresa);
    return true;
}

bool frmPlantillasEstados::Design()
{
    if (!Cargar())
        return false;
    EmpresaElegida();
    return true;
}

// The order is fixed: the columns can be located only in a loaded grid, and formatted only once
// located. CargarGrilla returns early when no company is given, and the later steps then work on
// whatever columns the grid has.
void frmPlantillasEstados::EmpresaElegida()
{
    CargarGrilla();
    UbicarColumnas();
    FormatearGrilla();
    // The columns are known now: the command follows the active row.
    ActualizarBotonAnular(0);
}

// Removes the rows and the search text together, so that a search typed for one company is not
// carried over to the next.
void frmPlantillasEstados::VaciarLista()
{
    griPlantillas->SetMaxRows(0);
    Lista->Buscador().SetTextoBusqueda(QString());
}

bool frmPlantillasEstados::ValidarEmpresaElegida()
{
    if (!EmpCod->currentText().trimmed().isEmpty())
        return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa válida"));
    return false;
}

// Requires a row that is both visible and chosen, since a search may have hidden rows from view.
// The commands that follow read ActiveRow.
bool frmPlantillasEstados::ValidarFilaSeleccionada()
{
    if (Lista->HayFilaVisible() && Lista->FilaElegida() > 0)
        return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
    return false;
}

// Reads the rows for the company text in the combo and starts with an empty search. It does not
// locate columns: on the first load the button update at its end still finds m_colAnulado at 0,
// and EmpresaElegida repeats it afterwards.
void frmPlantillasEstados::CargarGrilla()
{
    if (!ValidarEmpresaElegida())
        return;
    Aplicacion()->CargarSQL2(griPlantillas,
                             Llamada(QStringLiteral("Personal_Estados2_Plantillas_Grilla")).Texto(EmpCod->currentText()),
                             false, true, true);
    clsGrilla& buscador = Lista->Buscador();
    // The empty search is run as well as set, so the filter of the previous list no longer applies
    // to the new rows.
    buscador.SetTextoBusqueda(QString());
    buscador.RealizarBusqueda();
    // The row the commands act on is one of the list's, the first after a load.
    const int activa = griPlantillas->ActiveRow();
    // An active row still inside the new list is kept. With 3 rows loaded, an active row of 7 or 0
    // goes back to row 1.
    if (griPlantillas->MaxRows() > 0 && (activa < 1 || activa > griPlantillas->MaxRows()))
        griPlantillas->SetActiveCell(1, 1);
    ActualizarBotonAnular(0);
}

// Looks the columns up by title, so their order in the query may change without touching the rest.
// Code that uses these numbers treats values below 1 as a column that is not there.
void frmPlantillasEstados::UbicarColumnas()
{
    const auto columna = [this](const char* nombre) {
        QString titulo = QLatin1String(nombre);
        return FuncionesVarias::GrillaBuscarColumna(griPlantillas, titulo);
    };
    m_colId = columna("Id");
    m_colCodigo = columna("Codigo");
    m_colDescripcion = columna("Descripcion");
    m_colAltaUsuario = columna("AltaUsuario");
    m_colAltaFecha = columna("AltaFecha");
    m_colAnulado = columna("Anulado");
}

void frmPlantillasEstados::FormatearGrilla()
{
    // For example, a description column whose longest text needs 34 gets 34, and one that needs 20
    // still gets 29. Columns that were not found are passed over.
    const std::pair<int, double> anchos[] = {
        {m_colCodigo, 6}, {m_colDescripcion, 29}, {m_colAltaUsuario, 8}, {m_colAltaFecha, 12}, {m_colAnulado, 8}};
    // The widths are minimums: a header or a text is never cut.
    for (const auto& [col, ancho] : anchos)
        if (col > 0)
            griPlantillas->SetColWidth(col, std::max(ancho, griPlantillas->MaxTextColWidth(col)));
    for (int col : {m_colCodigo, m_colAltaUsuario, m_colAltaFecha})
        if (col > 0)
            griPlantillas->Celdas(col, -1, col, -1).SetTypeHAlign(AlineacionH::Centro);
    // Id is hidden by width rather than removed, because AbrirEditor still reads it from the row.
    if (m_colId > 0)
        griPlantillas->SetColWidth(m_colId, 0);
}

// Reads a cell by column and row. A column that was not found, or a row outside the list, gives an
// empty text, so callers need no range checks of their own.
QString frmPlantillasEstados::Dato(int col, int fila) const
{
    if (col < 1 || fila < 1 || fila > griPlantillas->MaxRows())
        return QString();
    return griPlantillas->GetText(col, fila);
}

// Makes the button name the action that fits the row: a row with "0" in Anulado offers Anular. A
// fila of 0 stands for the active row. An empty list leaves the button as it was.
void frmPlantillasEstados::ActualizarBotonAnular(int fila)
{
    if (griPlantillas->MaxRows() < 1)
        return;
    const int f = fila > 0 ? fila : griPlantillas->ActiveRow();
    // With no row chosen the button offers the usual command.
    const bool anulada = f > 0 && Dato(m_colAnulado, f).trimmed() != QLatin1String("0");
    cmdAnular->setText(anulada ? QStringLiteral("&Activar") : QStringLiteral("&Anular"));
    cmdAnular->setIcon(QApplication::style()->standardIcon(anulada ? QStyle::SP_DialogApplyButton
                                                                   : QStyle::SP_DialogCancelButton));
}

// The editor gets everything before it is shown, because it reads these values while loading. For
// an existing template, id, code and description come from the active row, and the editor reads
// the days itself by id. The unique_ptr destroys the window once the modal call returns.
void frmPlantillasEstados::AbrirEditor(int tipoOperacion)
{
    auto editor = std::make_unique<frmPlantillasEstadosABM>(this);
    editor->TipoOperacion = tipoOperacion;
    editor->Empresa = EmpCod->currentText();
    if (tipoOperacion != 0) {
        const int fila = griPlantillas->ActiveRow();
        editor->Codigo = Dato(m_colCodigo, fila);
        editor->PlantillaID = Dato(m_colId, fila).trimmed().toInt();
        editor->Descripcion = Dato(m_colDescripcion, fila);
    }
    Plataforma::MostrarModal(editor.get());
}

void frmPlantillasEstados::Agregar()
{
    // The button state is tested as well as the right: Form_Load may have disabled it for lack of
    // PermisoActualizar, and this method is public and can be called without a click.
    if (!cmdAgregar->isEnabled() || (NEEDED1::Seguridad && !NEEDED1::Seguridad->ComandoPermitido(this, cmdAgregar)))
        return;
    if (!ValidarEmpresaElegida())
        return;
    AbrirEditor(0);
    // The list is read again even after a cancelled edit, since the editor reports no result here.
    Releer();
}

void frmPlantillasEstados::Modificar()
{
    if (!cmdModificar->isEnabled() || (NEEDED1::Seguridad && !NEEDED1::Seguridad->ComandoPermitido(this, cmdModificar)))
        return;
    if (!ValidarEmpresaElegida() || !ValidarFilaSeleccionada())
        return;
    // An annulled template has to be activated before it can be modified, though Consultar still
    // opens it.
    if (Dato(m_colAnulado, griPlantillas->ActiveRow()).trimmed() == QLatin1String("1")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La plantilla se encuentra Anulada."));
        return;
    }
    AbrirEditor(1);
    Releer();
}

void frmPlantillasEstados::Consultar()
{
    if (!ValidarEmpresaElegida() || !ValidarFilaSeleccionada())
        return;
    AbrirEditor(2);
}

// Switches the chosen template between active and annulled after a confirmation. The call receives
// the flag as the grid shows it now, not the desired one, together with the company and the code.
// Any nonzero return is a failure and leaves the list unread; otherwise it is read again, even
// when the user answers no.
void frmPlantillasEstados::Anular()
{
    if (!cmdAnular->isEnabled() || (NEEDED1::Seguridad && !NEEDED1::Seguridad->ComandoPermitido(this, cmdAnular)))
        return;
    if (griPlantillas->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay plantillas disponibles."));
        return;
    }
    if (!ValidarFilaSeleccionada())
        return;
    const int fila = griPlantillas->ActiveRow();
    const QString codigo = Dato(m_colCodigo, fila);
    // Code and flag are copied before the question and the call, so the final message speaks of
    // the state the template had when the command began.
    const QString anulado = Dato(m_colAnulado, fila).trimmed();
    const QString accion = anulado != QLatin1String("1") ? QStringLiteral("Anular") : QStringLiteral("Activar");
    if (Plataforma::MsgBox(QStringLiteral("¿Esta Seguro que desea ") + accion + QStringLiteral(" la plantilla seleccionada?"),
                           vb::vbYesNo | vb::vbQuestion, QStringLiteral("Atención"), this)
        == vb::vbYes) {
        const int retorno = Aplicacion()->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Personal_Estados2_Plantillas_Anular"))
                                                          .Texto(EmpCod->currentText())
                                                          .Texto(codigo)
                                                          .Texto(anulado));
        if (retorno != 0) {
            // A failure the driver showed already is not followed by a second message.
            if (retorno != -1)
                Plataforma::MsgBox(QStringLiteral("Error al realizar la operación."), vb::vbInformation,
                                   QStringLiteral("Atención!"), this);
            return;
        }
        FuncionesVarias::MostrarMensaje(anulado != QLatin1String("0") ? QStringLiteral("La plantilla se Activó con Exito.")
                                                                      : QStringLiteral("La plantilla se Anuló con Exito."));
    }
    Releer();
}

// Recargar runs CargarGrilla and then restores the choice by Id, so the button is updated last,
// for the row finally active. The columns are not located again: the numbers from the last
// EmpresaElegida are relied on, which holds while the query returns the same columns.
void frmPlantillasEstados::Releer()
{
    Lista->Recargar([this] { CargarGrilla(); });
    FormatearGrilla();
    ActualizarBotonAnular(0);
}

ZOLM_VENTANA(frmPlantillasEstados)

#include "moc_frmPlantillasEstados.cpp"
