#include "frmInformesGerenciaUsuarios.h"

#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmInformesGerenciaUsuariosInterno {

struct Imagen {
    const char* clave;
    QColor color;
    const char* letra;
};

// A small square of the colour with its letter.
QIcon Dibujar(const QColor& color, const QString& letra)
{
    QPixmap imagen(16, 16);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(color);
    p.setPen(color.darker(140));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont fuente = p.font();
    fuente.setPixelSize(letra.size() > 1 ? 8 : 11);
    fuente.setBold(true);
    p.setFont(fuente);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letra);
    return QIcon(imagen);
}

} // namespace frmInformesGerenciaUsuariosInterno
} // namespace

frmInformesGerenciaUsuarios::frmInformesGerenciaUsuarios(QWidget* padre)
    : Ventana(padre, QStringLiteral("Usuarios Zolm"))
{
    using namespace frmInformesGerenciaUsuariosInterno;
    cmbEmpresas = Control<CuadroCombo>("cmbEmpresas");
    cmbEmpresas->setMinimumContentsLength(24);
    cmdSeleccionarEmpresas = Control<QPushButton>("cmdSeleccionarEmpresas");
    auto* fraAgrupado = Control<QGroupBox>("fraAgrupado", QStringLiteral("Agrupado por"));
    optSistema = Control<QRadioButton>("optSistema", QStringLiteral("Sistema"));
    optUsuario = Control<QRadioButton>("optUsuario", QStringLiteral("Usuario"));
    optSistema->setChecked(true);
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    trvActual = Control<QTreeWidget>("trvActual");
    trvActual->setHeaderHidden(true);
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    namespace F = Formulario;
    F::Poner(this, F::Columna({
        F::Fila({"&Empresa", cmbEmpresas, cmdSeleccionarEmpresas,
                 F::Marco(fraAgrupado, F::Fila({optSistema, optUsuario})), F::Estirar(), cmdBuscar}),
        F::Control(trvActual).Estira(1),
        F::Botones({cmdImprimir}, {cmdVolver}),
    }));
    resize(FuncionesVarias::TwipsAPixeles(9500, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(8000, this, Qt::Vertical));

    const Imagen imagenes[] = {
        {"Zolm - Ventas", QColor(0x2E, 0x7D, 0x32), "V"}, {"M", QColor(0x15, 0x65, 0xC0), "M"},
        {"F", QColor(0xAD, 0x14, 0x57), "F"},             {"PC", QColor(0x45, 0x5A, 0x64), "PC"},
        {"Agencia", QColor(0xEF, 0x6C, 0x00), "A"},       {"Zolm - Trafico", QColor(0x28, 0x35, 0x93), "T"},
        {"Zolm - Mantenimiento", QColor(0x6D, 0x4C, 0x41), "M"}, {"Zolm - Administracion", QColor(0x00, 0x83, 0x8F), "A"},
        {"E", QColor(0xC6, 0x28, 0x28), "E"},             {"S", QColor(0x55, 0x8B, 0x2F), "S"},
        {"Version", QColor(0x6A, 0x1B, 0x9A), "v"}};
    for (const Imagen& i : imagenes)
        m_imagenes.insert(QLatin1String(i.clave), Dibujar(i.color, QLatin1String(i.letra)));

    ComboBusqueda::Unir(cmbEmpresas, cmdSeleccionarEmpresas,
                        {.Titulo = QStringLiteral("Empresa"),
                         .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
                         .AyudaBoton = QStringLiteral("Selección de Empresas (CTRL-S sobre el combo)"),
                         .AlEscribir = ComboBusqueda::Validar::Opcional,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    connect(cmdBuscar, &QPushButton::clicked, this, &frmInformesGerenciaUsuarios::Buscar);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmInformesGerenciaUsuarios::Imprimir);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

bool frmInformesGerenciaUsuarios::Form_Load()
{
    ClsAplicacion* app = Aplicacion();
    bool sinCache = false;
    // The session company's code alone, as the search sends it untouched.
    const QSignalBlocker bloqueo(cmbEmpresas);
    app->ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app->Empresa).Texto(app->Legajo),
                        cmbEmpresas, sinCache);
    cmbEmpresas->setCurrentIndex(-1);
    cmbEmpresas->setEditText(app->Empresa);
    return true;
}

QString frmInformesGerenciaUsuarios::Agrupacion() const
{
    return optUsuario->isChecked() ? QStringLiteral("U") : QStringLiteral("S");
}

QTreeWidgetItem* frmInformesGerenciaUsuarios::Nodo(const QString& clave) const { return m_nodos.value(clave.toUpper()); }

void frmInformesGerenciaUsuarios::Buscar()
{
    if (cmbEmpresas->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No ingresó una empresa válida"));
        cmbEmpresas->setFocus();
        return;
    }
    ClsAplicacion* app = Aplicacion();
    const bool hay = app->ConsultarSQLMR(
        false, Llamada(QStringLiteral("Gerencia_Informes_Usuarios")).Texto(cmbEmpresas->currentText()).Texto(Agrupacion()),
        false);
    trvActual->clear();
    m_nodos.clear();
    for (int i = 1; hay && i <= app->cantidad(); ++i, app->MoveNext()) {
        const QString texto = app->Campo(QStringLiteral("Texto"));
        if (texto.trimmed().isEmpty())
            continue;
        const QString clave = app->Campo(QStringLiteral("Clave")).toUpper();
        const QString padre = app->Campo(QStringLiteral("ClavePadre")).toUpper().trimmed();
        // A repeated key, or a parent not in the tree yet, adds nothing.
        if (m_nodos.contains(clave))
            continue;
        QTreeWidgetItem* nodo = nullptr;
        if (padre == QLatin1String("(ROOT)")) {
            nodo = new QTreeWidgetItem(trvActual, QStringList(texto));
        } else if (QTreeWidgetItem* arriba = m_nodos.value(padre)) {
            nodo = new QTreeWidgetItem(arriba, QStringList(texto));
        } else {
            continue;
        }
        nodo->setIcon(0, m_imagenes.value(app->Campo(QStringLiteral("Imagen")).trimmed()));
        nodo->setData(0, Qt::UserRole, clave);
        m_nodos.insert(clave, nodo);
    }
    trvActual->expandAll();
    if (app->HayMasResultados())
        app->ConsultarSQLMR(true, Sentencia::Pendiente(), false);
}

void frmInformesGerenciaUsuarios::Imprimir()
{
    if (cmbEmpresas->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa válida"));
        return;
    }
    auto* reporte = qobject_cast<Plataforma::ControlReporte*>(oCrystal.value<QObject*>());
    if (!reporte)
        reporte = FuncionesVarias::ControlReportePrograma();
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("Gerencia_Informes_Usuarios_Reporte.rpt"));
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    reporte->StoredProcParam[0] = cmbEmpresas->currentText().left(3);
    reporte->StoredProcParam[1] = Agrupacion();
    reporte->Formulas[0] = QStringLiteral("fAgrupadoPor= ")
                         + FuncionesVarias::EntreComillas(optUsuario->isChecked() ? QStringLiteral("Usuario") : QStringLiteral("Sistema"));
    reporte->Formulas[1] = QStringLiteral("fUsuario = ") + FuncionesVarias::EntreComillas(Aplicacion()->Usuario);
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    const int error = reporte->Ejecutar();
    if (error != Plataforma::ControlReporte::SinError)
        Plataforma::MsgBox(QStringLiteral("Error de Impresion") + reporte->LastErrorString, vb::vbCritical,
                           QStringLiteral("Atención"));
    reporte->ReportFileName.clear();
    NEEDED1::LimpiarReporte(reporte);
}

ZOLM_VENTANA(frmInformesGerenciaUsuarios)

#include "moc_frmInformesGerenciaUsuarios.cpp"
