#include "FrmChoferes.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "Personal.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/basDeclaraciones.h"

namespace {
namespace FrmChoferesInterno {

const QColor kColorAlarma(128, 255, 255);

struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

QString Fecha(const QString& texto)
{
    const QDateTime leida = Personal::FechaHoraDeTexto(texto);
    return leida.isValid() ? leida.toString(QStringLiteral("dd/MM/yyyy")) : texto.trimmed();
}

} // namespace FrmChoferesInterno
} // namespace

FrmChoferes::FrmChoferes(QWidget* padre)
    : Ventana(padre, QStringLiteral("Personal"), QStringLiteral("Personal"))
{
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(26);
    cmbEmpresa->setToolTip(QStringLiteral("CTRL-S para la selección de empresas"));
    cmdEmpresaSeleccionar = Control<QPushButton>("cmdEmpresaSeleccionar");
    auto* lblEmpresa = Control<QLabel>("lblEmpresa", QStringLiteral("E&mpresa"));
    lblEmpresa->setBuddy(cmbEmpresa);
    Gr_MaeCho = Control<vaSpread>("Gr_MaeCho");
    Gr_MaeCho->SetMaxRows(0);
    Gr_MaeCho->SetMaxCols(0);
    lblBusqueda = Control<QLabel>("lblBusqueda");

    const auto campo = [this](const char* nombre) {
        auto* t = Control<QLineEdit>(nombre);
        t->setReadOnly(true);
        return t;
    };
    txtApellidoNombre = campo("txtApellidoNombre");
    txtTipoDoc = campo("txtTipoDoc");
    txtTipoDoc->setMaximumWidth(60);
    txtDocumento = campo("txtDocumento");
    txtVtoRegNac = campo("txtVtoRegNac");
    txtVtoRegProv = campo("txtVtoRegProv");
    txtDomicilio = campo("txtDomicilio");
    txtLocalidad = campo("txtLocalidad");
    txtTelefono = campo("txtTelefono");
    txtEstado = campo("txtEstado");

    B_Buscar = Control<QPushButton>("B_Buscar", QStringLiteral("&Buscar/Refrescar"));
    B_ImpCho = Control<QPushButton>("B_ImpCho", QStringLiteral("C&onductores"), QStringLiteral("Imprimir"));
    b_ImpAza = Control<QPushButton>("b_ImpAza", QStringLiteral("&Auxiliares"), QStringLiteral("Imprimir"));
    cmdAlarmas = Control<QPushButton>("cmdAlarmas", QStringLiteral("Alarmas"));
    cmdEstados =
        Control<QPushButton>("cmdEstados", QStringLiteral("&Diag. Est."), QStringLiteral("Actualizar Estados"));
    cmdPersonalEstados =
        Control<QPushButton>("cmdPersonalEstados", QStringLiteral("&Estados"), QStringLiteral("Actualizar Estados"));
    B_PlantillasEstados = Control<QPushButton>("B_PlantillasEstados", QStringLiteral("&Plantillas Est."),
                                               QStringLiteral("Plantillas de Permisos ABM"));
    B_PlantillasEstados->setToolTip(QStringLiteral("Plantillas de Estados"));
    cmbParejas = Control<QPushButton>("cmbParejas", QStringLiteral("Parejas"), QStringLiteral("Imprimir"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));

    auto* filtros = new QHBoxLayout;
    filtros->addWidget(lblEmpresa);
    filtros->addWidget(cmbEmpresa, 1);
    filtros->addWidget(cmdEmpresaSeleccionar);
    filtros->addStretch();
    filtros->addWidget(B_Buscar);

    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(new QLabel(QStringLiteral("Búsqueda:"), this));
    busqueda->addWidget(lblBusqueda, 1);

    auto* datos = new QGroupBox(QStringLiteral("Datos del Chofer"), this);
    datos->setMinimumWidth(340);
    auto* formulario = new QFormLayout(datos);
    formulario->addRow(QStringLiteral("Nombre:"), txtApellidoNombre);
    auto* documento = new QHBoxLayout;
    documento->addWidget(txtTipoDoc);
    documento->addWidget(txtDocumento, 1);
    formulario->addRow(QStringLiteral("Tipo Nro de Doc:"), documento);
    formulario->addRow(QStringLiteral("Vto Reg Nac:"), txtVtoRegNac);
    formulario->addRow(QStringLiteral("Vto Reg Prov:"), txtVtoRegProv);
    formulario->addRow(QStringLiteral("Domicilio:"), txtDomicilio);
    formulario->addRow(QStringLiteral("Localidad:"), txtLocalidad);
    formulario->addRow(QStringLiteral("Teléfono:"), txtTelefono);
    formulario->addRow(QStringLiteral("Estado a la Fecha:"), txtEstado);

    auto* comandos = new QHBoxLayout;
    for (QPushButton* b :
         {B_ImpCho, b_ImpAza, cmdAlarmas, cmdEstados, cmdPersonalEstados, B_PlantillasEstados, cmbParejas})
        comandos->addWidget(b);
    comandos->addStretch();
    comandos->addWidget(cmdSalir);

    auto* centro = new QHBoxLayout;
    auto* lista = new QVBoxLayout;
    lista->addWidget(Gr_MaeCho, 1);
    lista->addLayout(busqueda);
    centro->addLayout(lista, 3);
    centro->addWidget(datos, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addLayout(centro, 1);
    todo->addLayout(comandos);
    // Wider than the standard size, so the list's columns and the details show whole.
    const QSize pantalla = screen() ? screen()->availableSize() : QSize(1180, 680);
    resize(std::min(1180, pantalla.width()), std::min(680, pantalla.height()));

    connect(cmbEmpresa, &QComboBox::editTextChanged, this, [this] {
        const QSignalBlocker bloqueo(cmbEmpresa);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    });
    connect(cmbEmpresa, qOverload<int>(&QComboBox::activated), this, &FrmChoferes::EmpresaElegida);
    connect(cmbEmpresa, &CuadroCombo::LostFocus, this, [this] {
        const QSignalBlocker bloqueo(cmbEmpresa);
        if (!FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa))
            cmbEmpresa->setEditText(QString());
    });
    Personal::ComboEmpresa(cmbEmpresa, cmdEmpresaSeleccionar);

    connect(Gr_MaeCho, &vaSpread::LeaveCell, this, [this](int, int, int, int nuevaFila, bool*) {
        if (nuevaFila > 0)
            MostrarDetalle(nuevaFila);
    });
    connect(Gr_MaeCho, &vaSpread::KeyPress, this, [this](int* codigo) {
        m_busqueda.ProcesarBusqueda(*codigo);
        *codigo = 0;
        if (m_busqueda.PrimeraFilaVisible() <= 0)
            VaciarPanel();
        else
            MostrarDetalle(m_busqueda.PrimeraFilaVisible());
    });
    connect(Gr_MaeCho, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            m_busqueda.SetColumnaBusqueda(col);
            m_busqueda.SetearColumnaBusqueda();
        }
    });
    connect(Gr_MaeCho, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            m_busqueda.OrdenarFilasGrilla(col);
            MostrarDetalle(Gr_MaeCho->ActiveRow());
        }
    });

    connect(B_Buscar, &QPushButton::clicked, this, &FrmChoferes::Buscar);
    connect(B_ImpCho, &QPushButton::clicked, this, [this] { Imprimir(QStringLiteral("CH")); });
    connect(b_ImpAza, &QPushButton::clicked, this, [this] { Imprimir(QStringLiteral("AZ")); });
    connect(cmdAlarmas, &QPushButton::clicked, this, &FrmChoferes::Alarmas);
    connect(cmdEstados, &QPushButton::clicked, this, [this] {
        if (cmbEmpresa->currentText().trimmed().isEmpty()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una empresa válida"));
            cmbEmpresa->setFocus();
            return;
        }
        AbrirDialogo("frmDiagramaFrancos", false, true);
    });
    connect(cmdPersonalEstados, &QPushButton::clicked, this,
            [this] { AbrirDialogo("frmPersonalEstados", false, false); });
    connect(B_PlantillasEstados, &QPushButton::clicked, this,
            [this] { AbrirDialogo("frmPlantillasEstados", false, false); });
    connect(cmbParejas, &QPushButton::clicked, this, [this] {
        if (cmbEmpresa->currentText().isEmpty()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una empresa válida"));
            cmbEmpresa->setFocus();
            return;
        }
        AbrirDialogo("frmChoferesParejas", true, false);
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

FrmChoferes::~FrmChoferes() = default;

bool FrmChoferes::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    m_busqueda.SetGrilla(Gr_MaeCho);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.SetColumnaBusqueda(1);
    Gr_MaeCho->SetMaxRows(0);
    {
        const QSignalBlocker bloqueo(cmbEmpresa);
        bool sinCache = false;
        app.ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app.Empresa).Texto(app.Legajo),
                           cmbEmpresa, sinCache);
        cmbEmpresa->setEditText(app.Empresa);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    }
    EmpresaElegida();
    return true;
}

void FrmChoferes::VaciarPanel()
{
    for (QLineEdit* t : {txtApellidoNombre, txtTipoDoc, txtDocumento, txtVtoRegNac, txtVtoRegProv, txtDomicilio,
                         txtLocalidad, txtTelefono, txtEstado})
        t->clear();
}

void FrmChoferes::EmpresaElegida()
{
    if (!basDeclaraciones::ValidarEmpresa(cmbEmpresa))
        return;
    VaciarPanel();
    Gr_MaeCho->SetMaxRows(0);
}

void FrmChoferes::Buscar()
{
    if (!basDeclaraciones::ValidarEmpresa(cmbEmpresa)) {
        cmbEmpresa->setFocus();
        return;
    }
    {
        FrmChoferesInterno::CursorEspera espera;
        Aplicacion()->CargarSQL(
            Gr_MaeCho, Llamada(QStringLiteral("Personal_ConductorAzafata_Gri3")).Texto(cmbEmpresa->currentText()),
            false, true);
    }
    QString alarma = QStringLiteral("Al");
    m_colAlarma = FuncionesVarias::GrillaBuscarColumna(Gr_MaeCho, alarma);
    m_busqueda.SetTextoBusqueda(QString());
    m_busqueda.RealizarBusqueda();
    if (Gr_MaeCho->MaxRows() > 0) {
        MostrarDetalle(std::max(1, Gr_MaeCho->ActiveRow()));
        m_busqueda.SetearColumnaBusqueda();
    } else {
        // An empty answer leaves no one's details behind.
        VaciarPanel();
        Plataforma::MsgBox(QStringLiteral("No se encontraron datos"), vb::vbExclamation, QStringLiteral("Informe"),
                           this);
    }
    PintarFilas();
}

void FrmChoferes::MostrarDetalle(int fila)
{
    if (fila < 1 || fila > Gr_MaeCho->MaxRows()) {
        VaciarPanel();
        return;
    }
    const auto celda = [this, fila](const char* columna) {
        QString nombre = QString::fromUtf8(columna);
        const int c = FuncionesVarias::GrillaBuscarColumna(Gr_MaeCho, nombre);
        return c > 0 ? Gr_MaeCho->GetText(c, fila) : QString();
    };
    txtApellidoNombre->setText(celda("Conductor / Auxiliar"));
    txtTipoDoc->setText(celda("Documento"));
    txtDocumento->setText(celda("NumeroDoc"));
    txtVtoRegNac->setText(FrmChoferesInterno::Fecha(celda("RegNac")));
    txtVtoRegProv->setText(FrmChoferesInterno::Fecha(celda("RegPro")));
    txtEstado->setText(celda("Estado a la Fecha"));
    txtDomicilio->setText(celda("Domicilio"));
    txtLocalidad->setText(celda("Localidad"));
    txtTelefono->setText(celda("Telefono"));
    for (QLineEdit* t : {txtApellidoNombre, txtTipoDoc, txtDocumento, txtVtoRegNac, txtVtoRegProv, txtDomicilio,
                         txtLocalidad, txtTelefono, txtEstado})
        t->setCursorPosition(0);
}

void FrmChoferes::PintarFilas()
{
    for (int fila = 1; fila <= Gr_MaeCho->MaxRows(); ++fila) {
        if (Gr_MaeCho->RowHidden(fila))
            continue;
        bool numero = false;
        const double valor = m_colAlarma > 0 ? Gr_MaeCho->GetText(m_colAlarma, fila).trimmed().toDouble(&numero) : 0;
        Gr_MaeCho->Celdas(1, fila, Gr_MaeCho->MaxCols(), fila)
            .SetBackColor(numero && valor == 1 ? FrmChoferesInterno::kColorAlarma : QColor(Qt::white));
    }
}

void FrmChoferes::Imprimir(const QString& tipo)
{
    if (!basDeclaraciones::ValidarEmpresa(cmbEmpresa))
        return;
    if (Gr_MaeCho->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay personal seleccionado"));
        return;
    }
    Plataforma::ControlReporte* reporte = ControlReporte();
    NEEDED1::LimpiarReporte(reporte);
    const QString texto = cmbEmpresa->currentText();
    reporte->ReportFileName = Plataforma::ArchivoDelPrograma(QStringLiteral("Personal2.rpt"));
    Plataforma::ControlReporte* asignado = reporte;
    FuncionesVarias::ReporteAsignarBaseDatos(asignado, false, QString());
    const QString parametros[] = {texto.left(3),       tipo,
                                  QStringLiteral(" "), QStringLiteral(" "),
                                  QStringLiteral(" "), QStringLiteral(" "),
                                  QStringLiteral("1"), QStringLiteral("1")};
    for (int i = 0; i < 8; ++i)
        reporte->StoredProcParam[i] = parametros[i];
    reporte->Formulas[0] =
        QStringLiteral("EmpresaAdmin = ") + QStringLiteral(" '") + texto.mid(3).trimmed() + QLatin1Char('\'');
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    reporte->SetAction(1);
}

Plataforma::ControlReporte* FrmChoferes::ControlReporte() { return FuncionesVarias::ControlReportePrograma(); }

void FrmChoferes::Alarmas()
{
    if (!basDeclaraciones::ValidarEmpresa(cmbEmpresa))
        return;
    {
        FrmChoferesInterno::CursorEspera espera;
        Aplicacion()->EjecutarSQL(Llamada(QStringLiteral("Personal_Alarmas_Generar2"))
                                             .Texto(cmbEmpresa->currentText().left(3))
                                             .Texto(Aplicacion()->Usuario));
    }
    const std::unique_ptr<Ventana> alarmas = RegistroVentanas::Crear("frmAlarmas", this);
    if (!alarmas)
        return;
    alarmas->Fijar("ClaseAplicacion", QVariant::fromValue<QObject*>(Aplicacion()))
        .Fijar("ObjetoCrystal", QVariant::fromValue<QObject*>(ControlReporte()))
        .Fijar("Empresa", cmbEmpresa->currentText())
        .Fijar("TipoAlarma", 1)
        .Fijar("Usuario", NEEDED1::UsuarioSesion);
    Plataforma::MostrarModal(alarmas.get());
}

void FrmChoferes::AbrirDialogo(const char* clase, bool conEmpresaTexto, bool conEmpresaCodigo)
{
    const std::unique_ptr<Ventana> dialogo = RegistroVentanas::Crear(clase, this);
    if (!dialogo)
        return;
    if (conEmpresaTexto)
        dialogo->Fijar("Empresa", cmbEmpresa->currentText());
    if (conEmpresaCodigo)
        dialogo->Fijar("Empresa", cmbEmpresa->currentText().left(3));
    if (QByteArray(clase) == "frmPlantillasEstados")
        dialogo->Fijar("PermisoActualizar", true);
    Plataforma::MostrarModal(dialogo.get());
}

ZOLM_VENTANA(FrmChoferes)

#include "moc_FrmChoferes.cpp"
