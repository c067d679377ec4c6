#include "frmReportesUsuarios.h"

#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ArchivosPrograma.h"
#include "platform/CuadroCombo.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/ComboQueRecarga.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmReportesUsuariosInterno {

const QString kArchivo = QStringLiteral("Reportes.Zolm");
const QString kSoloLectura = QStringLiteral("El archivo Reportes.Zolm no debe ser de solo lectura");
const char* const kColumnas[] = {"ReporteID", "Reporte", "Indice", "SistemaOperativoID", "Tipo", "TipoImpresoraID"};

bool MismaEmpresa(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

} // namespace frmReportesUsuariosInterno
} // namespace

frmReportesUsuarios::frmReportesUsuarios(QWidget* padre) : Ventana(padre, QStringLiteral("Reportes Usuarios"))
{
    using namespace frmReportesUsuariosInterno;
    auto* fraEmpresas = Control<QGroupBox>("fraEmpresas");
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(24);
    cmdEmpresasSeleccionar = Control<QPushButton>("cmdEmpresasSeleccionar");
    grdReportes = Control<vaSpread>("grdReportes");
    grdReportes->SetMaxRows(0);
    grdReportes->SetMaxCols(6);
    for (int c = 1; c <= 6; ++c)
        grdReportes->SetText(c, 0, QLatin1String(kColumnas[c - 1]));
    fraControles = Control<QGroupBox>("fraControles");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    panFondo = Control<QFrame>("panFondo");
    panFondo->setFrameShape(QFrame::StyledPanel);
    cmdAceptarVentas = Control<QPushButton>("cmdAceptarVentas", QStringLiteral("&Aceptar"));
    cmdCancelarVentas = Control<QPushButton>("cmdCancelarVentas", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(this, F::Columna({
        F::Marco(fraEmpresas, F::Fila({"Empresa", cmbEmpresa, cmdEmpresasSeleccionar, F::Estirar()})),
        F::Control(grdReportes).Estira(1),
        F::Marco(fraControles, F::Botones({}, {cmdAceptar, cmdCancelar})),
        F::Marco(panFondo, F::Botones({}, {cmdAceptarVentas, cmdCancelarVentas})),
    }));

    ComboBusqueda::Unir(cmbEmpresa, cmdEmpresasSeleccionar,
                        {.Titulo = QStringLiteral("Empresa"),
                         .Ayuda = QStringLiteral("Empresa de los Servicios a Seleccionar"),
                         .AyudaBoton = QStringLiteral("Selección de Empresas (CTRL-S sobre el combo)"),
                         .AlEscribir = ComboBusqueda::Validar::Codigo,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    // Another company's reports replace the kinds chosen: asked about first.
    m_empresa = new ComboQueRecarga(this, cmbEmpresa);
    connect(cmbEmpresa, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0 && m_empresa->Permite() && FuncionesVarias::ComboValidarCodigo(cmbEmpresa))
            CargarConfiguracion(cmbEmpresa->itemText(indice));
    });
    connect(grdReportes, &vaSpread::Change, this, [this](int col, int fila) {
        if (col == ColTipo && fila > 0)
            ElegirTipo(fila);
    });
    for (QPushButton* aceptar : {cmdAceptar, cmdAceptarVentas})
        connect(aceptar, &QPushButton::clicked, this, &frmReportesUsuarios::Aceptar);
    for (QPushButton* cancelar : {cmdCancelar, cmdCancelarVentas})
        connect(cancelar, &QPushButton::clicked, this, &QWidget::close);
    // The kinds chosen per report are the work; the company picks the reports shown.
    VigilarCambios({grdReportes});
    NoSonCambios({cmbEmpresa});
}

bool frmReportesUsuarios::Form_Load()
{
    setWindowTitle(QStringLiteral("Reportes Usuarios - ") + Empresa);
    const bool ventas = ModoAplicacion == 2;
    fraControles->setVisible(!ventas);
    panFondo->setVisible(ventas);
    resize(FuncionesVarias::TwipsAPixeles(ventas ? 7755 + 400 : 9315 + 400, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(ventas ? 4890 : 5750, this, Qt::Vertical));
    if (ModoAplicacion == 1 || ventas) {
        ClsAplicacion* app = Aplicacion();
        bool guardado = true;
        {
            const QSignalBlocker bloqueo(cmbEmpresa);
            app->ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app->Empresa).Texto(app->Legajo),
                                cmbEmpresa, guardado);
            cmbEmpresa->setCurrentIndex(-1);
        }
        int elegida = -1;
        for (int i = 0; i < cmbEmpresa->count() && elegida < 0; ++i)
            if (cmbEmpresa->itemText(i).section(QLatin1Char(' '), 0, 0).compare(app->Empresa.trimmed(), Qt::CaseInsensitive) == 0)
                elegida = i;
        if (elegida < 0 && cmbEmpresa->count() > 0)
            elegida = 0;
        if (elegida >= 0)
            cmbEmpresa->setCurrentIndex(elegida);
        if (ventas)
            CargarConfiguracion(QString());
    } else {
        cmbEmpresa->setEditText(Empresa);
        cmbEmpresa->setEnabled(false);
        cmdEmpresasSeleccionar->setEnabled(false);
    }
    for (const int c : {ColIndice, ColReporteID, ColSistema, ColImpresora})
        grdReportes->SetColWidth(c, 0);
    grdReportes->SetColWidth(ColReporte, std::max(28.0, grdReportes->MaxTextColWidth(ColReporte) + 2));
    grdReportes->SetColWidth(ColTipo, std::max(36.0, grdReportes->MaxTextColWidth(ColTipo) + 4));
    if (grdReportes->MaxRows() > 0)
        grdReportes->Celdas(ColReporte, 1, ColReporte, grdReportes->MaxRows())
            .SetBackColor(QColor(0xD4, 0xD4, 0xD4))
            .SetLock(true);
    return true;
}

QString frmReportesUsuarios::EmpresaActual() const { return cmbEmpresa->currentText().left(3); }

bool frmReportesUsuarios::CargarConfiguracion(const QString& empresaTexto)
{
    using namespace frmReportesUsuariosInterno;
    m_seteos.clear();
    if (!empresaTexto.isEmpty())
        CargarReportes(empresaTexto.left(3));
    switch (FuncionesVarias::LeerReportesUsuario()) {
    case FuncionesVarias::LecturaSeteos::NoExiste:
        m_lecturaFallida = false;
        return false;
    case FuncionesVarias::LecturaSeteos::SinAcceso:
        m_lecturaFallida = true;
        FuncionesVarias::MostrarMensaje(kSoloLectura);
        return false;
    case FuncionesVarias::LecturaSeteos::Leido:
        break;
    }
    m_lecturaFallida = false;
    m_seteos = FuncionesVarias::ReportesUsuario.mid(1);
    AplicarSeteos();
    return true;
}

void frmReportesUsuarios::CargarReportes(const QString& empresa)
{
    ClsAplicacion* app = Aplicacion();
    m_entradas.clear();
    m_textos.clear();
    m_indices.clear();
    grdReportes->SetMaxRows(0);
    app->CargarSQLMR(grdReportes, true, false, Llamada(QStringLiteral("frmReportesConfigUsuarios_Design")).Texto(empresa), false);
    const int filas = grdReportes->MaxRows();
    for (int fila = 1; fila <= filas; ++fila) {
        QStringList textos{QString()}, indices{QString()};
        if (!app->HayMasResultados())
            break;
        const bool hay = app->ConsultarSQLMR(false, Sentencia::Pendiente(), false);
        for (int i = 1; hay && i <= app->cantidad(); ++i, app->MoveNext()) {
            const Entrada e{app->Campo(QStringLiteral("Indice")).trimmed(), app->Campo(QStringLiteral("IDReporte")).trimmed(),
                            app->Campo(QStringLiteral("IDSistemaOperativo")).trimmed(),
                            app->Campo(QStringLiteral("IDTipoImpresora")).trimmed(), app->Campo(QStringLiteral("Texto")).trimmed()};
            m_entradas << e;
            textos << e.texto;
            indices << e.indice;
        }
        m_textos << textos;
        m_indices << indices;
        grdReportes->Celda(ColTipo, fila)
            .SetCellType(TipoCelda::Combo)
            .SetTypeComboBoxList(QLatin1Char('\t') + textos.mid(1).join(QLatin1Char('\t')))
            .SetLock(false);
        grdReportes->Celda(ColIndice, fila)
            .SetCellType(TipoCelda::Combo)
            .SetTypeComboBoxList(QLatin1Char('\t') + indices.mid(1).join(QLatin1Char('\t')))
            .SetLock(false);
        grdReportes->Celda(ColReporte, fila).SetBackColor(QColor(0xD4, 0xD4, 0xD4)).SetLock(true);
    }
    while (app->HayMasResultados())
        app->ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    grdReportes->SetColWidth(ColReporte, std::max(28.0, grdReportes->MaxTextColWidth(ColReporte) + 2));
}

void frmReportesUsuarios::AplicarSeteos()
{
    const QString empresa = EmpresaActual().trimmed().toUpper();
    for (const QStringList& s : std::as_const(m_seteos)) {
        if (s.value(0).trimmed().toUpper() != empresa)
            continue;
        for (int fila = 1; fila <= grdReportes->MaxRows(); ++fila)
            if (grdReportes->GetText(ColReporte, fila).trimmed() == s.value(2).trimmed()) {
                grdReportes->SetText(ColSistema, fila, s.value(4));
                grdReportes->SetText(ColTipo, fila, s.value(5));
                grdReportes->SetText(ColImpresora, fila, s.value(6));
                grdReportes->SetText(ColIndice, fila, s.value(3));
                break;
            }
    }
}

void frmReportesUsuarios::ElegirTipo(int fila)
{
    const QStringList textos = m_textos.value(fila - 1);
    const QStringList indices = m_indices.value(fila - 1);
    const int posicion = int(textos.indexOf(grdReportes->GetText(ColTipo, fila)));
    if (posicion <= 0)
        return;
    const QString indice = indices.value(posicion).trimmed();
    grdReportes->SetText(ColIndice, fila, indice);
    for (const Entrada& e : std::as_const(m_entradas))
        if (e.indice == indice) {
            grdReportes->SetText(ColSistema, fila, e.sistema);
            grdReportes->SetText(ColImpresora, fila, e.impresora);
        }
}

void frmReportesUsuarios::Aceptar()
{
    using namespace frmReportesUsuariosInterno;
    if (grdReportes->MaxRows() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay nigún registro para guardar"));
        return;
    }
    // Lines of other companies that could not be read would be lost by writing.
    if (m_lecturaFallida) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo leer el archivo Reportes.Zolm: no se guardaron los cambios"));
        return;
    }
    const QFileInfo archivo(Plataforma::ArchivoDelPrograma(kArchivo));
    if (archivo.exists() && !archivo.isWritable()) {
        FuncionesVarias::MostrarMensaje(kSoloLectura);
        return;
    }
    const QString empresa = EmpresaActual();
    QList<QStringList> seteos;
    for (const QStringList& s : std::as_const(m_seteos))
        if (!MismaEmpresa(s.value(0), empresa))
            seteos << s;
    for (int fila = 1; fila <= grdReportes->MaxRows(); ++fila) {
        auto texto = [this, fila](int col) { return grdReportes->GetText(col, fila).trimmed(); };
        if (empresa.trimmed().isEmpty() || texto(ColTipo).isEmpty() || texto(ColImpresora).isEmpty())
            continue;
        seteos << QStringList{empresa.trimmed(), texto(ColReporteID), texto(ColReporte), texto(ColIndice),
                              texto(ColSistema),  texto(ColTipo),      texto(ColImpresora)};
    }
    if (!FuncionesVarias::GuardarReportesUsuario(seteos)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo grabar el archivo Reportes.Zolm"));
        return;
    }
    CerrarGuardado();
}

ZOLM_VENTANA(frmReportesUsuarios)

#include "moc_frmReportesUsuarios.cpp"
