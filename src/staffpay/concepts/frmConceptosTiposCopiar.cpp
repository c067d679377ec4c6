#include "frmConceptosTiposCopiar.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "EdicionConceptos.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/Odbc.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmConceptosTiposCopiarInterno {
const QColor kAzul(0, 0, 255);
constexpr int kColumnas = 6;

// A validity cell as the save sends it: a date as "mm/dd/yyyy" and the time;
// the date of no validity, and an empty cell, as an empty text; anything
// else as it stands.
QString DiaLlamada(const QString& celda, const char* hora)
{
    const QString texto = celda.trimmed();
    const QDate dia = QDate::fromString(texto.left(10), QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid())
        return texto;
    if (dia == QDate(1900, 1, 1))
        return QString();
    return dia.toString(QStringLiteral("MM/dd/yyyy ")) + QLatin1String(hora);
}

void PrepararGrilla(vaSpread* g)
{
    g->SetMaxCols(kColumnas);
    g->SetMaxRows(0);
    const char* titulos[] = {"", "Descripción", "Desde", "Hasta", "Kms", "Hs"};
    const double anchos[] = {0, 18, 9, 9, 3, 3};
    for (int c = 1; c <= kColumnas; ++c) {
        g->SetText(c, 0, QString::fromUtf8(titulos[c - 1]));
        g->SetColWidth(c, std::max(anchos[c - 1], g->MaxTextColWidth(c)));
    }
    g->Celdas(3, -1, 4, -1).SetTypeHAlign(AlineacionH::Centro);
    g->Celdas(5, -1, 6, -1).SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true);
}

void UnirCombo(CuadroCombo* combo, QPushButton* boton, const QString& titulo)
{
    ComboBusqueda::Unir(combo, boton,
                        {.Titulo = titulo, .CtrlS = ComboBusqueda::Atajo::AlSoltar,
                         .AlEscribir = ComboBusqueda::Validar::Opcional, .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    EdicionConceptos::Mayusculas(combo);
}
} // namespace frmConceptosTiposCopiarInterno
} // namespace

frmConceptosTiposCopiar::frmConceptosTiposCopiar(QWidget* padre)
    : Ventana(padre, QStringLiteral("Copia de Conceptos entre Fechas"))
{
    namespace I = frmConceptosTiposCopiarInterno;
    cboEmpresaOrig = Control<CuadroCombo>("cboEmpresaOrig");
    cboEmpresaDest = Control<CuadroCombo>("cboEmpresaDest");
    for (CuadroCombo* c : {cboEmpresaOrig, cboEmpresaDest})
        c->setMinimumContentsLength(22);
    cmdBuscaEmpresaOrig = Control<QPushButton>("cmdBuscaEmpresaOrig");
    cmdBuscaEmpresaDest = Control<QPushButton>("cmdBuscaEmpresaDest");
    grdOrigen = Control<vaSpread>("grdOrigen");
    grdDestino = Control<vaSpread>("grdDestino");
    grdOrigen->SetOperationMode(ModoOperacion::SeleccionMultiple);
    grdDestino->SetOperationMode(ModoOperacion::SeleccionExtendida);
    cmdCopiar = Control<QPushButton>("cmdCopiar", QStringLiteral("Copiar >>"));
    cmdEliminar = Control<QPushButton>("cmdEliminar", QStringLiteral("Eliminar"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Fila({F::Columna({F::Fila({"Empresa &Origen", F::Control(cboEmpresaOrig).Estira(1), cmdBuscaEmpresaOrig}),
                                                    F::Control(grdOrigen).Estira(1)}).Estira(1),
                                        F::Columna({F::Estirar(), cmdCopiar, F::Estirar()}),
                                        F::Columna({F::Fila({"Empresa &Destino", F::Control(cboEmpresaDest).Estira(1), cmdBuscaEmpresaDest}),
                                                    F::Control(grdDestino).Estira(1)}).Estira(1)}).Estira(1),
                               F::Botones({cmdEliminar}, {cmdAceptar, cmdCancelar})}));
    resize(940, 480);

    I::UnirCombo(cboEmpresaOrig, cmdBuscaEmpresaOrig, windowTitle());
    I::UnirCombo(cboEmpresaDest, cmdBuscaEmpresaDest, windowTitle());
    connect(cboEmpresaOrig, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            OrigenElegido();
    });
    connect(cboEmpresaOrig, &QComboBox::editTextChanged, this, [this](const QString& texto) {
        if (texto.isEmpty()) {
            grdOrigen->SetMaxRows(0);
            ValidarEmpresas();
        }
    });
    connect(cboEmpresaDest, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            DestinoElegido();
    });
    connect(cboEmpresaDest, &QComboBox::editTextChanged, this, [this](const QString& texto) {
        if (texto.isEmpty())
            DestinoElegido();
    });
    connect(grdDestino, &vaSpread::Click, this, [this](int, int fila) { DestinoClick(fila); });
    connect(cmdCopiar, &QPushButton::clicked, this, &frmConceptosTiposCopiar::Copiar);
    connect(cmdEliminar, &QPushButton::clicked, this, &frmConceptosTiposCopiar::Eliminar);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmConceptosTiposCopiar::Grabar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    Opciones.AlSalirConCambios = DeseaContinuar();
    NoSonCambios({this});
}

bool frmConceptosTiposCopiar::Form_Load()
{
    namespace I = frmConceptosTiposCopiarInterno;
    CargarDesign();
    I::PrepararGrilla(grdOrigen);
    I::PrepararGrilla(grdDestino);
    Empezar();
    return true;
}

void frmConceptosTiposCopiar::CargarDesign()
{
    ClsAplicacion& app = *Aplicacion();
    const QSignalBlocker o(cboEmpresaOrig), d(cboEmpresaDest);
    app.CargarControlesMR(this, Llamada(QStringLiteral("frmConceptosTiposCopiar_Design")).Texto(app.Empresa).Texto(app.Legajo), false);
    while (app.HayMasResultados()) {
    }
    for (CuadroCombo* c : {cboEmpresaOrig, cboEmpresaDest}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
}

void frmConceptosTiposCopiar::Empezar()
{
    m_destinoAceptado.clear();
    CambiosGuardados();
    cmdCopiar->setEnabled(false);
    cmdEliminar->setEnabled(false);
}

void frmConceptosTiposCopiar::CargarGrilla(vaSpread* grilla, const QString& empresa)
{
    namespace I = frmConceptosTiposCopiarInterno;
    grilla->SetMaxRows(0);
    if (empresa.isEmpty())
        return;
    ClsAplicacion& app = *Aplicacion();
    if (app.ConsultarSQL(Llamada(QStringLiteral("Conceptos_Tipos_Grilla")).Texto(empresa).Texto(QStringLiteral("0")))) {
        const char* columnas[] = {"hd_id", "Descripción", "Desde", "Hasta", "CB_PorKilometros", "CB_PorHoras"};
        for (int n = app.cantidad(), f = 1; f <= n; ++f, app.MoveNext()) {
            grilla->SetMaxRows(f);
            for (int c = 1; c <= I::kColumnas; ++c)
                grilla->SetText(c, f, app.Campo(QString::fromUtf8(columnas[c - 1])));
        }
    }
    if (grilla == grdOrigen && grilla->MaxRows() > 0)
        grilla->Celdas(1, 1, I::kColumnas, grilla->MaxRows()).SetLock(true);
}

bool frmConceptosTiposCopiar::ValidarEmpresas()
{
    const QString origen = cboEmpresaOrig->currentText();
    const QString destino = cboEmpresaDest->currentText();
    if (origen.isEmpty() || destino.isEmpty() || origen != destino) {
        cmdCopiar->setEnabled(!origen.isEmpty() && !destino.isEmpty());
        return true;
    }
    FuncionesVarias::MostrarMensaje(QStringLiteral("Las empresas Origen y Destino no pueden ser iguales"));
    cmdCopiar->setEnabled(false);
    return false;
}

void frmConceptosTiposCopiar::OrigenElegido()
{
    if (ValidarEmpresas()) {
        CargarGrilla(grdOrigen, cboEmpresaOrig->currentText());
        return;
    }
    {
        const QSignalBlocker bloqueo(cboEmpresaOrig);
        cboEmpresaOrig->setCurrentIndex(-1);
        cboEmpresaOrig->setEditText(QString());
    }
    grdOrigen->SetMaxRows(0);
    cboEmpresaOrig->setFocus();
}

void frmConceptosTiposCopiar::DestinoElegido()
{
    const auto volver = [this] {
        const QSignalBlocker bloqueo(cboEmpresaDest);
        cboEmpresaDest->setEditText(m_destinoAceptado);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cboEmpresaDest);
    };
    const QString texto = cboEmpresaDest->currentText();
    if (!m_destinoAceptado.isEmpty()) {
        if (texto == m_destinoAceptado)
            return;
        if (HayCambiosSinGuardar()
            && Plataforma::MsgBox(QStringLiteral("Si cambia de empresa se perderan los cambios que haya hecho.\n¿Desea continuar?"),
                                  vb::vbQuestion | vb::vbYesNo, QStringLiteral("Atención"), this)
                   == vb::vbNo) {
            volver();
            return;
        }
    }
    if (ValidarEmpresas()) {
        m_destinoAceptado = texto;
        CargarGrilla(grdDestino, texto);
        CambiosGuardados();
    } else {
        volver();
        ValidarEmpresas();
        cboEmpresaDest->setFocus();
    }
    cmdEliminar->setEnabled(false);
}

void frmConceptosTiposCopiar::PintarFila(int fila, bool copiada)
{
    namespace I = frmConceptosTiposCopiarInterno;
    grdDestino->Celdas(1, fila, I::kColumnas, fila).SetForeColor(copiada ? I::kAzul : QColor());
}

bool frmConceptosTiposCopiar::EsCopiada(int fila) const
{
    namespace I = frmConceptosTiposCopiarInterno;
    auto* g = const_cast<vaSpread*>(grdDestino);
    const int col = g->Col(), fil = g->Row();
    g->SetCol(2);
    g->SetRow(fila);
    const bool azul = g->ForeColor() == I::kAzul;
    g->SetCol(col);
    g->SetRow(fil);
    return azul;
}

void frmConceptosTiposCopiar::Copiar()
{
    namespace I = frmConceptosTiposCopiarInterno;
    for (int f = 1; f <= grdOrigen->MaxRows(); ++f) {
        if (grdOrigen->FilaSeleccionada(f)) {
            const QString nombre = grdOrigen->GetText(2, f);
            bool copiar = true;
            for (int d = 1; d <= grdDestino->MaxRows(); ++d) {
                if (grdDestino->GetText(2, d) != nombre)
                    continue;
                copiar = Plataforma::MsgBox(QStringLiteral("Ya existe un tipo de concepto con el nombre '") + nombre
                                                + QStringLiteral("'.\n¿Desea copiarlo de todas formas?"),
                                            vb::vbExclamation | vb::vbYesNo, QStringLiteral("Atención"), this)
                         == vb::vbYes;
                break;
            }
            if (copiar) {
                const int nueva = grdDestino->MaxRows() + 1;
                grdDestino->SetMaxRows(nueva);
                for (int c = 1; c <= I::kColumnas; ++c)
                    grdDestino->SetText(c, nueva, grdOrigen->GetText(c, f));
                MarcarCambio();
                PintarFila(nueva, true);
            }
        }
        grdOrigen->SetFilaSeleccionada(f, false);
    }
}

void frmConceptosTiposCopiar::DestinoClick(int fila)
{
    if (fila > 0 && grdDestino->FilaSeleccionada(fila) && !EsCopiada(fila))
        grdDestino->SetFilaSeleccionada(fila, false);
    bool alguna = false;
    for (int f = 1; f <= grdDestino->MaxRows() && !alguna; ++f)
        alguna = grdDestino->FilaSeleccionada(f);
    cmdEliminar->setEnabled(alguna);
}

void frmConceptosTiposCopiar::Eliminar()
{
    for (int f = 1; f <= grdDestino->MaxRows(); ++f)
        if (grdDestino->FilaSeleccionada(f) && !EsCopiada(f)) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("No se pueden eliminar los conceptos propios de la empresa '")
                                            + cboEmpresaDest->currentText() + QLatin1Char('\''));
            return;
        }
    for (int f = grdDestino->MaxRows(); f >= 1; --f)
        if (grdDestino->FilaSeleccionada(f))
            grdDestino->DeleteRows(f, 1);
    cmdEliminar->setEnabled(false);
    grdDestino->setFocus();
}

void frmConceptosTiposCopiar::Grabar()
{
    namespace I = frmConceptosTiposCopiarInterno;
    if (!HayCambiosSinGuardar()) {
        Plataforma::MsgBox(QStringLiteral("No hay datos para guardar."), vb::vbExclamation, QStringLiteral("Atención!"), this);
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    {
        const CursorEspera espera;
        for (int f = 1; f <= grdDestino->MaxRows(); ++f) {
            if (!EsCopiada(f))
                continue;
            const bool rechazo = app.ConsultarSQL(Llamada::ConRetorno(QStringLiteral("Conceptos_Tipos_ABM"))
                                                      .Texto(QStringLiteral("A"))
                                                      .Entero(0)
                                                      .Texto(cboEmpresaDest->currentText())
                                                      .Texto(grdDestino->GetText(2, f))
                                                      .Texto(I::DiaLlamada(grdDestino->GetText(3, f), "00:00"))
                                                      .Texto(I::DiaLlamada(grdDestino->GetText(4, f), "23:59"))
                                                      .Texto(grdDestino->GetText(5, f).trimmed() == QLatin1String("1")
                                                                 ? QStringLiteral("1") : QStringLiteral("0"))
                                                      .Texto(grdDestino->GetText(6, f).trimmed() == QLatin1String("1")
                                                                 ? QStringLiteral("1") : QStringLiteral("0"))
                                                      .Texto(app.Usuario));
            if (rechazo) {
                FuncionesVarias::MostrarMensaje(app.Campo(QStringLiteral("Descripcion")));
                return;
            }
            // A failed statement (shown already) created nothing: the row stays to be sent.
            if (app.RetornoEjecucion() == Db::SQL_ERROR || !app.UltimoErrorDriver().isEmpty())
                return;
            // Created: it is one of the company's own types now.
            PintarFila(f, false);
        }
    }
    CambiosGuardados();
    if (Plataforma::MsgBox(QStringLiteral("Se guardaron los cambios exitosamente.\n¿Desea realizar una nueva copia de conceptos?"),
                           vb::vbInformation | vb::vbYesNo, QStringLiteral("Atención"), this)
        == vb::vbYes) {
        Empezar();
        for (CuadroCombo* c : {cboEmpresaDest, cboEmpresaOrig}) {
            const QSignalBlocker bloqueo(c);
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
        grdDestino->SetMaxRows(0);
        grdOrigen->SetMaxRows(0);
        return;
    }
    close();
}

ZOLM_VENTANA(frmConceptosTiposCopiar)

#include "moc_frmConceptosTiposCopiar.cpp"
