#include "frmServiciosDatosMod.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "ui/ClsSeguridad.h"
#include "ui/ComboBusqueda.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosDatosModInterno {

// A fault of the data: the box titled "Atención" with the error icon, and the focus on its field.
bool Falla(const QString& texto, QWidget* campo, QWidget* ventana)
{
    Plataforma::MsgBox(texto, vb::vbCritical, QStringLiteral("Atención"), ventana);
    if (campo && campo->isEnabled())
        campo->setFocus();
    return false;
}

bool CodigoValido(CuadroCombo* combo)
{
    return !combo->currentText().trimmed().isEmpty() && FuncionesVarias::ComboValidarCodigo(combo);
}

} // namespace frmServiciosDatosModInterno
} // namespace

frmServiciosDatosMod::frmServiciosDatosMod(QWidget* padre)
    : Ventana(padre, QStringLiteral("Modificación del Servicio"), QStringLiteral("Servicios en Venta"))
{
    auto* marcoServicio = Control<QGroupBox>("fraServicio", QStringLiteral("Servicio"));
    auto* gs = new QGridLayout(marcoServicio);
    const auto soloLectura = [this](const char* nombre) {
        auto* e = Control<QLineEdit>(nombre);
        e->setReadOnly(true);
        return e;
    };
    txtEmpresa = soloLectura("txtEmpresa");
    txtServicio = soloLectura("txtServicio");
    txtHora = soloLectura("txtHora");
    txtOrigen = soloLectura("txtOrigen");
    txtDestino = soloLectura("txtDestino");
    txtCalidad = soloLectura("txtCalidad");
    const QStringList titulosServicio = {QStringLiteral(" Empresa"), QStringLiteral(" Servicio"), QStringLiteral("Hora"),
                                         QStringLiteral(" Origen"), QStringLiteral(" Destino"), QStringLiteral(" Calidad")};
    const QList<QLineEdit*> cajas = {txtEmpresa, txtServicio, txtHora, txtOrigen, txtDestino, txtCalidad};
    for (int i = 0; i < cajas.size(); ++i) {
        gs->addWidget(new QLabel(titulosServicio[i], marcoServicio), i / 3, (i % 3) * 2);
        gs->addWidget(cajas[i], i / 3, (i % 3) * 2 + 1);
    }

    auto* marcoDatos = Control<QGroupBox>("fraDatos", QStringLiteral("Datos del Servicio"));
    auto* gd = new QGridLayout(marcoDatos);
    struct Fila {
        CuadroCombo** combo;
        const char* nombreCombo;
        QPushButton** selector;
        const char* nombreSelector;
        QCheckBox** marca;
        const char* nombreMarca;
        const char* etiqueta;
        const char* ayudaCombo;
        const char* ayudaSelector;
    };
    const QList<Fila> filas = {
        {&cmbCalidad, "cmbCalidad", &cmdSeleccionarCalidad, "cmdSeleccionarCalidad", &chkModificarCalidad, "chkModificarCalidad",
         "Calidad", "CTRL-S para la selección de calidades", "Selección de calidades (CTRL-S sobre el combo)"},
        {&cmbCalidadLegal, "cmbCalidadLegal", &cmdSeleccionarCalidadLegal, "cmdSeleccionarCalidadLegal", &chkModificarCalidadLegal,
         "chkModificarCalidadLegal", "Categ Servicio", "CTRL-S para la selección de categoría servicio",
         "Selección de categoría servicio (CTRL-S sobre el combo)"},
        {&cmbServicioTipo, "cmbServicioTipo", &cmdSeleccionarServiciotipo, "cmdSeleccionarServiciotipo", &chkModificarServicioTipo,
         "chkModificarServicioTipo", "Tipo de Servicio", "CTRL-S para la selección de tipo de servicio",
         "Selección de tipo de servicio (CTRL-S sobre el combo)"},
        {&cmbProvincia, "cmbProvincia", &cmdSeleccionarProvincia, "cmdSeleccionarProvincia", &chkModificarProvincia,
         "chkModificarProvincia", "Provincia", "CTRL-S para la selección de provincia",
         "Selección de provincia (CTRL-S sobre el combo)"},
        {&cmbEmpresaTransportista, "cmbEmpresaTransportista", &cmdSeleccionarEmpresaTransportista,
         "cmdSeleccionarEmpresaTransportista", &chkModificarEmpresaTransportista, "chkModificarEmpresaTransportista",
         "Empresa Transportista", "CTRL-S para la selección de empresa transportista",
         "Selección de empresa transoprtista (CTRL-S sobre el combo)"},
        {&cmbServiciosTLegal, "cmbServiciosTLegal", &cmdSeleccionServicioTipoLegal, "cmdSeleccionServicioTipoLegal",
         &chkModificarServiciosTLegal, "chkModificarServiciosTLegal", "Tipo Servicio Legal",
         "CTRL-S para la selección de servicio tipo legal", "Selección de servicio tipo legal (CTRL-S sobre el combo)"},
    };
    int r = 0;
    for (const Fila& f : filas) {
        *f.combo = Control<CuadroCombo>(f.nombreCombo);
        (*f.combo)->setEditable(true);
        (*f.combo)->setToolTip(QString::fromUtf8(f.ayudaCombo));
        (*f.combo)->setMinimumWidth(260);
        *f.selector = Control<QPushButton>(f.nombreSelector);
        (*f.selector)->setToolTip(QString::fromUtf8(f.ayudaSelector));
        *f.marca = Control<QCheckBox>(f.nombreMarca, QStringLiteral("Modificar"));
        gd->addWidget(new QLabel(QString::fromUtf8(f.etiqueta), marcoDatos), r, 0);
        gd->addWidget(*f.combo, r, 1);
        gd->addWidget(*f.selector, r, 2);
        gd->addWidget(*f.marca, r, 3);
        ++r;
    }
    chkCNRTListaPaxAutom = Control<QCheckBox>("chkCNRTListaPaxAutom", QStringLiteral("CNRT Lista de Pax automática"));
    chkModificarCNRTListaPaxAutom = Control<QCheckBox>("chkModificarCNRTListaPaxAutom", QStringLiteral("Modificar"));
    gd->addWidget(chkCNRTListaPaxAutom, r, 1);
    gd->addWidget(chkModificarCNRTListaPaxAutom, r++, 3);
    txtIdOperador = Control<QLineEdit>("txtIdOperador");
    txtIdOperador->setMaxLength(5);
    txtIdOperador->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), txtIdOperador));
    txtIdOperador->installEventFilter(this);
    chkModificarIdOperador = Control<QCheckBox>("chkModificarIdOperador", QStringLiteral("Modificar"));
    gd->addWidget(new QLabel(QStringLiteral("Id Operador"), marcoDatos), r, 0);
    gd->addWidget(txtIdOperador, r, 1);
    gd->addWidget(chkModificarIdOperador, r++, 3);
    fpRestringirPorcentaje = Control<fpDoubleSingle>("fpRestringirPorcentaje");
    fpRestringirPorcentaje->setReadOnly(true);
    gd->addWidget(new QLabel(QStringLiteral("% Restricción de Tramos Cortos"), marcoDatos), r, 0);
    gd->addWidget(fpRestringirPorcentaje, r++, 1);
    txtDesde = Control<fpDateTime>("txtDesde");
    txtHasta = Control<fpDateTime>("txtHasta");
    txtIgual = Control<QPushButton>("txtIgual", QStringLiteral("="));
    txtIgual->setToolTip(QStringLiteral("Igualar Fecha desde"));
    txtIgual->setFixedWidth(28);
    txtIgual->setAutoDefault(false);
    auto* vigencia = new QHBoxLayout;
    vigencia->addWidget(new QLabel(QStringLiteral(" Desde"), marcoDatos));
    vigencia->addWidget(txtDesde);
    vigencia->addWidget(txtIgual);
    vigencia->addWidget(new QLabel(QStringLiteral(" Hasta"), marcoDatos));
    vigencia->addWidget(txtHasta);
    vigencia->addStretch(1);
    gd->addLayout(vigencia, r, 0, 1, 4);

    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    auto* Frame1 = Control<QGroupBox>("Frame1", QStringLiteral("Permisos"));
    Frame1->hide();
    cmdModificaCalidades = new QPushButton(QStringLiteral("Modificar Calidades"), Frame1);
    cmdModificaCalidades->setObjectName(QStringLiteral("cmdModificaCalidades"));
    cmdModificaCalidades->setProperty("Tag", QStringLiteral("Modificar Calidades"));
    cmdModificaCalidades->hide();

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdHistorial);
    botones->addStretch(1);
    botones->addWidget(cmdModificar);
    botones->addWidget(cmdCancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marcoServicio);
    capa->addWidget(marcoDatos);
    capa->addLayout(botones);
    capa->addWidget(Frame1);

    ConectarCombo(cmbCalidad, cmdSeleccionarCalidad, QStringLiteral("Calidades"), false, true);
    ConectarCombo(cmbCalidadLegal, cmdSeleccionarCalidadLegal, QStringLiteral("Calidades Legales"), true, false);
    ConectarCombo(cmbServicioTipo, cmdSeleccionarServiciotipo, QStringLiteral("Tipo de Servicio"), true, true);
    ConectarCombo(cmbProvincia, cmdSeleccionarProvincia, QStringLiteral("Provincias"), true, false);
    ConectarCombo(cmbEmpresaTransportista, cmdSeleccionarEmpresaTransportista, QStringLiteral("Empresas Transportistas"), true,
                  false);
    ConectarCombo(cmbServiciosTLegal, cmdSeleccionServicioTipoLegal, QStringLiteral("Servicios Tipo Legal"), true, false);
    connect(cmbCalidad, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && DatosCargados && !m_validando)
            BuscarCalidadLegal();
    });
    connect(cmbServicioTipo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            AplicarTipoServicio();
    });
    for (QCheckBox* marca : {chkModificarCalidad, chkModificarCalidadLegal, chkModificarServicioTipo, chkModificarProvincia,
                             chkModificarEmpresaTransportista, chkModificarServiciosTLegal, chkModificarCNRTListaPaxAutom,
                             chkModificarIdOperador})
        connect(marca, &QCheckBox::toggled, this, [this, marca] { MarcaCambiada(marca); });
    connect(txtIgual, &QPushButton::clicked, this, [this] { txtHasta->SetValue(txtDesde->Value()); });
    connect(cmdModificar, &QPushButton::clicked, this, &frmServiciosDatosMod::cmdModificar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosDatosMod::cmdCancelar_Click);
    VigilarCambios({this});
    connect(cmdHistorial, &QPushButton::clicked, this, &frmServiciosDatosMod::cmdHistorial_Click);
}

QList<frmServiciosDatosMod::Dato> frmServiciosDatosMod::Datos() const
{
    return {{chkModificarCalidad, cmbCalidad, cmdSeleccionarCalidad, QStringLiteral("Calidades")},
            {chkModificarCalidadLegal, cmbCalidadLegal, cmdSeleccionarCalidadLegal, QStringLiteral("Calidades Legales")},
            {chkModificarServicioTipo, cmbServicioTipo, cmdSeleccionarServiciotipo, QStringLiteral("Tipo de Servicio")},
            {chkModificarProvincia, cmbProvincia, cmdSeleccionarProvincia, QStringLiteral("Provincias")},
            {chkModificarEmpresaTransportista, cmbEmpresaTransportista, cmdSeleccionarEmpresaTransportista,
             QStringLiteral("Empresas Transportistas")},
            {chkModificarServiciosTLegal, cmbServiciosTLegal, cmdSeleccionServicioTipoLegal, QStringLiteral("Servicios Tipo Legal")}};
}

void frmServiciosDatosMod::ConectarCombo(CuadroCombo* combo, QPushButton* selector, const QString& titulo, bool validaAlSalir,
                                         bool enterBusca)
{
    // The typed code is checked here: the check's own change of item is no choice (m_validando).
    connect(combo, &QComboBox::editTextChanged, this, [this, combo] {
        if (m_validando)
            return;
        m_validando = true;
        FuncionesVarias::ComboValidarCodigo(combo);
        m_validando = false;
    });
    ComboBusqueda::Unir(combo, selector,
                        {.Titulo = titulo,
                         .Enter = enterBusca ? ComboBusqueda::ConEnter::BuscaTexto : ComboBusqueda::ConEnter::Valida,
                         .EnterRetieneFoco = false,
                         .AlSalir = validaAlSalir ? ComboBusqueda::Salida::VaciaSiInvalido : ComboBusqueda::Salida::Nada});
}

bool frmServiciosDatosMod::Form_Load()
{
    FuncionesVarias::ConfigurarFecha(txtDesde);
    FuncionesVarias::ConfigurarFecha(txtHasta);
    FuncionesVarias::CentrarFormulario(this, false);
    if (NEEDED1::Seguridad)
        NEEDED1::Seguridad->BuscarPermisos(this);
    const bool calidades = cmdModificaCalidades->isEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{cmbCalidad, cmdSeleccionarCalidad, chkModificarCalidad, cmbCalidadLegal,
                                                      cmdSeleccionarCalidadLegal, chkModificarCalidadLegal})
        w->setEnabled(calidades);
    for (const Dato& d : Datos()) {
        d.Combo->setEnabled(false);
        d.Selector->setEnabled(false);
    }
    fpRestringirPorcentaje->setEnabled(false);
    chkCNRTListaPaxAutom->setEnabled(false);
    txtIdOperador->setEnabled(false);
    cmdModificar->setEnabled(false);
    DatosCargados = false;
    return true;
}

bool frmServiciosDatosMod::Design()
{
    Cargar();
    Disenando = true;
    ClsAplicacion& app = *Aplicacion();
    app.CargarControlesMR(this, Llamada(QStringLiteral("frmServiciosDatosMod_Design5")).Texto(Empresa).Texto(Servicio).Texto(Fecha),
                          false);
    for (const char* tipo : {"P Provincial", "N Nacional", "I Internacional", "M Municipal"})
        cmbServicioTipo->addItem(QString::fromUtf8(tipo));
    cmbServicioTipo->setCurrentIndex(-1);
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        app.AsignarDatos(this);
    DatosCargados = true;
    txtDesde->SetFecha(RelojSistema::Hoy());
    ValoresOriginales.Combos.clear();
    for (const Dato& d : Datos())
        ValoresOriginales.Combos << d.Combo->currentText();
    ValoresOriginales.Porcentaje = fpRestringirPorcentaje->Value();
    ValoresOriginales.ListaPax = chkCNRTListaPaxAutom->isChecked();
    Disenando = false;
    return true;
}

void frmServiciosDatosMod::MarcaCambiada(QCheckBox* marca)
{
    const bool activa = marca->isChecked();
    const QList<Dato> datos = Datos();
    for (int i = 0; i < datos.size(); ++i) {
        if (datos[i].Marca != marca)
            continue;
        datos[i].Combo->setEnabled(activa);
        datos[i].Selector->setEnabled(activa);
        if (!activa && i < ValoresOriginales.Combos.size()) {
            m_validando = true;
            datos[i].Combo->setEditText(ValoresOriginales.Combos[i]);
            FuncionesVarias::ComboValidarCodigo(datos[i].Combo);
            m_validando = false;
        }
    }
    if (marca == chkModificarCNRTListaPaxAutom) {
        chkCNRTListaPaxAutom->setEnabled(activa);
        if (!activa)
            chkCNRTListaPaxAutom->setChecked(ValoresOriginales.ListaPax);
    } else if (marca == chkModificarIdOperador) {
        txtIdOperador->setEnabled(activa);
    }
    HabilitarAceptar();
}

void frmServiciosDatosMod::HabilitarAceptar()
{
    bool alguna = false;
    for (QCheckBox* marca : {chkModificarCalidad, chkModificarCalidadLegal, chkModificarServicioTipo, chkModificarProvincia,
                             chkModificarEmpresaTransportista, chkModificarServiciosTLegal, chkModificarCNRTListaPaxAutom,
                             chkModificarIdOperador})
        alguna = alguna || marca->isChecked();
    cmdModificar->setEnabled(alguna);
}

void frmServiciosDatosMod::BuscarCalidadLegal()
{
    ClsAplicacion& app = *Aplicacion();
    if (!app.ConsultarSQL(Llamada(QStringLiteral("Calidad_Calidades_Legales")).Texto(cmbCalidad->currentText()).Texto(app.Empresa))
        || app.cantidad() <= 0)
        return;
    m_validando = true;
    cmbCalidadLegal->setEditText(app.Campo(QStringLiteral("Codigo")) + QLatin1Char(' ') + app.Campo(QStringLiteral("Descripcion")));
    if (!FuncionesVarias::ComboValidarCodigo(cmbCalidadLegal))
        cmbCalidadLegal->setEditText(QString());
    m_validando = false;
}

void frmServiciosDatosMod::AplicarTipoServicio()
{
    const QString codigo = FuncionesVarias::ComboObtenerCodigo(cmbServicioTipo).toUpper();
    const bool provincial = codigo == QLatin1String("P");
    chkModificarProvincia->setEnabled(provincial);
    if (!provincial) {
        m_validando = true;
        cmbProvincia->setEditText(QString());
        cmbProvincia->setCurrentIndex(-1);
        m_validando = false;
        const QString original = ValoresOriginales.Combos.value(3);
        chkModificarProvincia->setChecked(!Disenando && !original.trimmed().isEmpty());
        if (chkModificarProvincia->isChecked()) {
            // The box stays ticked over the blank province: the save sends it empty.
            cmbProvincia->setEditText(QString());
            cmbProvincia->setEnabled(false);
            cmdSeleccionarProvincia->setEnabled(false);
        }
    } else if (!Disenando) {
        chkModificarProvincia->setChecked(true);
    }
    HabilitarAceptar();
}

bool frmServiciosDatosMod::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtIdOperador) {
        if (evento->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(evento);
            const QString texto = k->text();
            // A typed character passes only when it is a digit; Backspace goes too.
            if (k->key() == Qt::Key_Backspace || (!texto.isEmpty() && texto.at(0).isPrint() && !texto.at(0).isDigit()))
                return true;
        } else if (evento->type() == QEvent::FocusOut) {
            const QString texto = txtIdOperador->text();
            if (!texto.isEmpty() && texto.size() < 5)
                txtIdOperador->setText(texto.rightJustified(5, QLatin1Char('0')));
        }
    }
    return Ventana::eventFilter(objeto, evento);
}

QString frmServiciosDatosMod::MarcasModificacion() const
{
    const auto m = [](const QCheckBox* c) { return c->isChecked() ? QLatin1Char('1') : QLatin1Char('0'); };
    QString marcas;
    marcas += m(chkModificarCalidad);
    marcas += m(chkModificarCalidadLegal);
    marcas += m(chkModificarServicioTipo);
    marcas += m(chkModificarProvincia);
    marcas += m(chkModificarEmpresaTransportista);
    marcas += fpRestringirPorcentaje->Value() != ValoresOriginales.Porcentaje ? QLatin1Char('1') : QLatin1Char('0');
    marcas += m(chkModificarServiciosTLegal);
    marcas += m(chkModificarCNRTListaPaxAutom);
    marcas += m(chkModificarIdOperador);
    return marcas;
}

bool frmServiciosDatosMod::ValidarDatos()
{
    namespace I = frmServiciosDatosModInterno;
    if (chkModificarCalidad->isChecked() && cmbCalidad->isEnabled() && !I::CodigoValido(cmbCalidad))
        return I::Falla(QStringLiteral("Por favor, Ingrese una Calidad válida"), cmbCalidad, this);
    if (chkModificarServicioTipo->isChecked()) {
        if (!I::CodigoValido(cmbServicioTipo))
            return I::Falla(QStringLiteral("Por favor, Ingrese un Tipo de Servicio válido"), cmbServicioTipo, this);
        if (FuncionesVarias::ComboObtenerCodigo(cmbServicioTipo).toUpper() == QLatin1String("P") && !I::CodigoValido(cmbProvincia))
            return I::Falla(QStringLiteral("Por favor, Ingrese una Provincia válida"), cmbProvincia, this);
    }
    if (chkModificarEmpresaTransportista->isChecked() && !I::CodigoValido(cmbEmpresaTransportista))
        return I::Falla(QStringLiteral("Por favor, Ingrese una Empresa Transportista válida"), cmbEmpresaTransportista, this);
    if (!txtDesde->Fecha().isValid())
        return I::Falla(QStringLiteral("Por favor, Ingrese una fecha de vigencia de Inicio"), txtDesde, this);
    if (!txtHasta->Fecha().isValid())
        return I::Falla(QStringLiteral("Por favor, Ingrese una fecha de vigencia de finalización"), txtHasta, this);
    if (txtHasta->Fecha() < txtDesde->Fecha())
        return I::Falla(QStringLiteral("Por favor, La fecha de Vigencia de Inicio debe ser menor a la de finalización"), txtHasta,
                        this);
    return true;
}

bool frmServiciosDatosMod::ValidarCambioCalidad()
{
    if (!chkModificarCalidad->isChecked())
        return true;
    std::unique_ptr<Ventana> aviso = RegistroVentanas::Crear("frmServiciosCalidadesValidar", this);
    if (!aviso)
        return true;
    ModificaconCalidad = false;
    aviso->Fijar("Empresa", Empresa)
        .Fijar("Servicio", Servicio)
        .Fijar("FechaDesde", txtDesde->Fecha().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"))
        .Fijar("FechaHasta", txtHasta->Fecha().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:00"));
    aviso->Design();
    if (!aviso->Leer("CalidadesenTaquilla").toBool()) {
        aviso->Descargar();
        return true;
    }
    Plataforma::MostrarModal(aviso.get());
    aviso->Descargar();
    return ModificaconCalidad;
}

void frmServiciosDatosMod::GrabarDatosServicio()
{
    ClsAplicacion& app = *Aplicacion();
    const QString marcas = MarcasModificacion();
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(
        app,
        Llamada(QStringLiteral("Servicios_Datos_Mod7"))
            .Texto(Empresa).Texto(Servicio)
            .Texto(txtDesde->Fecha().toString(QStringLiteral("MM/dd/yyyy")))
            .Texto(txtHasta->Fecha().toString(QStringLiteral("MM/dd/yyyy")))
            .Texto(cmbCalidad->currentText()).Texto(cmbCalidadLegal->currentText()).Texto(cmbServicioTipo->currentText())
            .Texto(cmbProvincia->currentText()).Texto(cmbEmpresaTransportista->currentText())
            .Texto(fpRestringirPorcentaje->Value()).Texto(cmbServiciosTLegal->currentText().left(2))
            .Entero(chkCNRTListaPaxAutom->isChecked() ? 1 : 0).Texto(txtIdOperador->text()).Texto(app.Usuario).Texto(marcas),
        FormaRespuesta{1, 2});
    if (r.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta)
        return;
    FuncionesVarias::MostrarMensaje(r.Mensaje());
    if (r.Codigo() != 0)
        return;
    Exito = true;
    hide();
}

void frmServiciosDatosMod::cmdModificar_Click()
{
    if (!ValidarDatos() || !ValidarCambioCalidad())
        return;
    GrabarDatosServicio();
}

void frmServiciosDatosMod::cmdCancelar_Click()
{
    if (!PuedeSalir())
        return;
    Exito = false;
    hide();
}

void frmServiciosDatosMod::cmdHistorial_Click()
{
    std::unique_ptr<Ventana> historia = RegistroVentanas::Crear("frmServiciosHistoriaConsulta", this);
    if (!historia)
        return;
    historia->Fijar("Empresa", Empresa)
        .Fijar("Servicio", Servicio)
        .Fijar("Fecha", Fecha)
        .Fijar("FueraLinea", FueraLinea)
        .Fijar("ServicioID", ServicioID);
    Plataforma::MostrarModal(historia.get());
    historia->Descargar();
}

ZOLM_VENTANA(frmServiciosDatosMod)

#include "moc_frmServiciosDatosMod.cpp"
