#include "frmTiposTarifas.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmTiposTarifasABM.h"
#include "platform/ControlReporte.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "pricing/ComunPrecios.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/ListaCatalogo.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmTiposTarifasInterno {

const char* const kEncabezados[] = {"Codigo", "Nombre", "Anulado", "Sistema", "Usuario", "Fecha"};
const QString kSinTipos = QStringLiteral("No hay tipos de tarifas disponibles.");

} // namespace frmTiposTarifasInterno
} // namespace

frmTiposTarifas::frmTiposTarifas(QWidget* padre) : Ventana(padre, QStringLiteral("Tipos de Tarifas"))
{
    grTiposTarifas = Control<vaSpread>("grTiposTarifas");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("A&gregar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("&Anular"));
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    m_lista = std::make_unique<ListaCatalogo>(
        this, ListaCatalogo::Controles{.Grilla = grTiposTarifas,
                                       .Busqueda = lblBusqueda,
                                       .Comandos = {cmdAgregar, cmdModificar, cmdAnular, cmdHistorial, cmdImprimir},
                                       .Volver = cmdVolver,
                                       .Clave = {QStringLiteral("Codigo")}});
    m_lista->Partes().TituloBusqueda->setObjectName(QStringLiteral("lblTituloBusqueda"));
    ListaCatalogo::ActualizarBotonAnular(cmdAnular, false);
    cmdAnular->setText(QStringLiteral("&Anular"));
    Formulario::Poner(this, m_lista->Capa());
    resize(720, 460);

    connect(cmdAgregar, &QPushButton::clicked, this, &frmTiposTarifas::Agregar);
    connect(cmdModificar, &QPushButton::clicked, this, &frmTiposTarifas::Modificar);
    connect(cmdAnular, &QPushButton::clicked, this, &frmTiposTarifas::Anular);
    connect(cmdHistorial, &QPushButton::clicked, this, &frmTiposTarifas::Historial);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmTiposTarifas::Imprimir);
    connect(grTiposTarifas, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            ActualizarBotonAnular(nuevaFila);
    });
    connect(grTiposTarifas, &vaSpread::Click, this, [this](int, int fila) {
        if (fila > 0)
            ActualizarBotonAnular(fila);
    });
    NoSonCambios({this});
}

frmTiposTarifas::~frmTiposTarifas() = default;

bool frmTiposTarifas::Form_Load()
{
    FuncionesVarias::AgregarEmpresaAlTitulo(this, EmpresaDesc);
    m_lista->PrepararBusqueda(1);
    CargarGrilla();
    return true;
}

QString frmTiposTarifas::Texto(Columna c, int fila) const
{
    return m_col[c] > 0 && fila > 0 ? grTiposTarifas->GetText(m_col[c], fila) : QString();
}

void frmTiposTarifas::CargarGrilla()
{
    namespace I = frmTiposTarifasInterno;
    vaSpread* g = grTiposTarifas;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g->SetReDraw(false);
    Aplicacion()->CargarSQLMR(g, false, true, Llamada(QStringLiteral("Tarifarios_Tipos_Grilla")).Texto(Empresa), true);
    QApplication::restoreOverrideCursor();
    clsGrilla& busqueda = m_lista->Buscador();
    busqueda.SetTextoBusqueda(QString());
    busqueda.RealizarBusqueda();
    busqueda.SetearColumnaBusqueda();
    const int filas = g->MaxRows();
    if (filas > 0) {
        const double anchos[] = {6, 27, 7, 7, 8, 9};
        for (int c = 0; c < CantidadColumnas; ++c) {
            QString nombre = QLatin1String(I::kEncabezados[c]);
            m_col[c] = FuncionesVarias::GrillaBuscarColumna(g, nombre);
            if (m_col[c] > 0)
                g->SetColWidth(m_col[c], std::max(anchos[c], g->MaxTextColWidth(m_col[c])));
        }
        for (const Columna c : {Codigo, Usuario, Fecha})
            if (m_col[c] > 0)
                g->Celdas(m_col[c], 1, m_col[c], filas).SetTypeHAlign(AlineacionH::Centro);
    }
    g->SetReDraw(true);
    ActualizarBotonAnular(0);
}

void frmTiposTarifas::ActualizarBotonAnular(int fila)
{
    vaSpread* g = grTiposTarifas;
    if (g->MaxRows() < 1)
        return;
    const int f = fila == 0 ? g->ActiveRow() : fila;
    // With no row chosen the button offers the usual command.
    const bool anulado = f > 0 && Texto(Anulado, f).trimmed() != QLatin1String("0");
    ListaCatalogo::ActualizarBotonAnular(cmdAnular, anulado);
    cmdAnular->setText(anulado ? QStringLiteral("&Activar") : QStringLiteral("&Anular"));
}

int frmTiposTarifas::FilaElegida()
{
    namespace I = frmTiposTarifasInterno;
    vaSpread* g = grTiposTarifas;
    if (g->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(I::kSinTipos);
        return 0;
    }
    const int fila = g->ActiveRow();
    if (fila < 1 || fila > g->MaxRows() || g->RowHidden(fila)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Seleccione un tipo de tarifa"));
        return 0;
    }
    return fila;
}

bool frmTiposTarifas::Editar(int tipoOperacion, int fila)
{
    auto editor = std::make_unique<frmTiposTarifasABM>(this);
    editor->TipoOperacion = tipoOperacion;
    editor->Empresa = Empresa;
    if (tipoOperacion == 1) {
        editor->Codigo = Texto(Codigo, fila);
        editor->Nombre = Texto(Nombre, fila).trimmed();
        editor->Anulado = Texto(Anulado, fila).trimmed() == QLatin1String("1");
        editor->Sistema = Texto(Sistema, fila).trimmed() == QLatin1String("1");
    }
    Plataforma::MostrarModal(editor.get());
    const bool cancelo = editor->Cancelo;
    editor.reset();
    if (!cancelo) {
        m_lista->Recargar([this] { CargarGrilla(); });
        ActualizarBotonAnular(0);
    }
    return !cancelo;
}

void frmTiposTarifas::Agregar() { Editar(0, 0); }

void frmTiposTarifas::Modificar()
{
    namespace I = frmTiposTarifasInterno;
    if (grTiposTarifas->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(I::kSinTipos);
        return;
    }
    if (const int fila = FilaElegida())
        Editar(1, fila);
}

void frmTiposTarifas::Anular()
{
    const int fila = FilaElegida();
    if (fila == 0)
        return;
    if (Texto(Sistema, fila).trimmed() == QLatin1String("1")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No puede anular el tipo de tarifa de sistema"));
        return;
    }
    const QString anulado = Texto(Anulado, fila).trimmed();
    const bool anular = anulado != QLatin1String("1");
    if (Plataforma::MsgBox(QStringLiteral("¿Esta Seguro que desea ") + (anular ? QStringLiteral("Anular") : QStringLiteral("Activar"))
                               + QStringLiteral(" el Tipo de Tarifa seleccionado?"),
                           vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("Atención"))
        != vb::vbYes)
        return;
    const int retorno = Aplicacion()->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Tarifarios_Tipos_Anular"))
                                                      .Texto(Empresa)
                                                      .Texto(Texto(Codigo, fila).trimmed())
                                                      .Texto(Aplicacion()->Usuario)
                                                      .Texto(anular ? QStringLiteral("1") : QStringLiteral("0")));
    if (retorno == 0) {
        FuncionesVarias::MostrarMensaje(anulado != QLatin1String("0") ? QStringLiteral("El tipo de tarifa se Activó con Exito.")
                                                                      : QStringLiteral("El tipo de tarifa se Anuló con Exito."));
        m_lista->Recargar([this] { CargarGrilla(); });
        ActualizarBotonAnular(0);
    } else if (retorno < 0) {
        return;   // the driver reported the failed call already
    } else if (retorno == 1) {
        Plataforma::MsgBox(QStringLiteral("Error al anular el Tipo de tarifa.\r\nPor favor, vuelva a intentarlo."),
                           vb::vbCritical, QStringLiteral("Error!"));
    } else {
        Plataforma::MsgBox(QStringLiteral("Error al realizar la operación."), vb::vbInformation, QStringLiteral("Atención!"));
    }
}

void frmTiposTarifas::Historial()
{
    const int fila = FilaElegida();
    if (fila == 0)
        return;
    FuncionesVariasAuditoria::MostrarAuditoriaCambios(
        Llamada(QStringLiteral("Tarifarios_Tipos_Audit_Consultar")).Texto(Empresa).Texto(Texto(Codigo, fila).trimmed()),
        QStringLiteral("Tarifarios_Tipos"));
}

void frmTiposTarifas::Imprimir()
{
    if (grTiposTarifas->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ningún Tipo de Tarifa para Imprimir."));
        grTiposTarifas->setFocus();
        return;
    }
    Plataforma::ControlReporte* reporte = ComunPrecios::Reporte(ObjetoCrystal);
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("Tarifarios_Tipos.Rpt"));
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    reporte->StoredProcParam[0] = Empresa;
    reporte->Formulas[0] = QStringLiteral("fUsuario = ") + FuncionesVarias::EntreComillas(Aplicacion()->Usuario);
    reporte->SetAction(1);
}

ZOLM_VENTANA(frmTiposTarifas)

#include "moc_frmTiposTarifas.cpp"
