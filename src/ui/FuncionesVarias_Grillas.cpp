#include "FuncionesVarias_Grillas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "FuncionesVarias.h"
#include "NEEDED.h"
#include "basDeclaraciones.h"
#include "NEEDED1.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmComboSeleccionarDeGrilla.h"
#include "frmGrillaAyuda.h"
#include "platform/CuadroCombo.h"
#include "platform/Importe.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"

namespace FuncionesVarias {

namespace {
namespace FuncionesVarias_GrillasInterno {
int BuscarCabeceraGrillas(const vaSpread* grilla, QString& nombre, bool enFilas)
{
    nombre = nombre.trimmed().toUpper();
    const int hasta = enFilas ? grilla->MaxRows() : grilla->MaxCols();
    for (int i = 1; i <= hasta; ++i) {
        const QString cabecera = enFilas ? grilla->GetText(0, i) : grilla->GetText(i, 0);
        if (cabecera.trimmed().toUpper() == nombre)
            return i;
    }
    return -1;
}

// Column headed by the name, ignoring case but not blanks; 0 when none.
int ColumnaExactaGrillas(const vaSpread* grilla, const QString& nombre)
{
    for (int c = 1; c <= grilla->MaxCols(); ++c)
        if (grilla->GetText(c, 0).compare(nombre, Qt::CaseInsensitive) == 0)
            return c;
    return 0;
}

} // namespace FuncionesVarias_GrillasInterno
} // namespace

int GrillaBuscarColumna(const vaSpread* grilla, QString& nombre) { return FuncionesVarias_GrillasInterno::BuscarCabeceraGrillas(grilla, nombre, false); }
int GrillaBuscarFila(const vaSpread* grilla, QString& nombre) { return FuncionesVarias_GrillasInterno::BuscarCabeceraGrillas(grilla, nombre, true); }

bool GrillaRecargar(vaSpread* grilla, const QStringList& cabecerasClave, const std::function<void()>& recargar)
{
    QList<int> columnas;
    for (QString cabecera : cabecerasClave)
        if (const int col = GrillaBuscarColumna(grilla, cabecera); col > 0)
            columnas << col;
    if (columnas.isEmpty() || columnas.size() != cabecerasClave.size()) {
        recargar();
        return false;
    }
    grilla->SetColumnasClave(columnas);
    return grilla->Recargar(recargar);
}

std::optional<QString> GrillaDatoLeer(const vaSpread* grilla, const QString& columna, int fila)
{
    if (grilla->MaxRows() == 0)
        return std::nullopt;
    if (fila > grilla->MaxRows()) {
        Plataforma::MsgBox(QStringLiteral("GrillaDatoLeer : Error al Leer en la Fila ") + QString::number(fila),
                           vb::vbCritical);
        return std::nullopt;
    }
    const int col = FuncionesVarias_GrillasInterno::ColumnaExactaGrillas(grilla, columna);
    if (col == 0) {
        Plataforma::MsgBox(QStringLiteral("GrillaDatoLeer: Error al Leer el Campo ") + columna, vb::vbCritical);
        return std::nullopt;
    }
    return grilla->GetText(col, fila);
}

bool GrillaDatoAsignar(vaSpread* grilla, const QString& columna, int fila, const QVariant& valor)
{
    if (grilla->MaxRows() == 0)
        return false;
    if (fila > grilla->MaxRows()) {
        Plataforma::MsgBox(QStringLiteral("GrillaDatoAsignar : Error al Asignar en la Fila ") + QString::number(fila),
                           vb::vbCritical);
        return false;
    }
    const int col = FuncionesVarias_GrillasInterno::ColumnaExactaGrillas(grilla, columna);
    if (col == 0) {
        Plataforma::MsgBox(QStringLiteral("GrillaDatoAsignar: Error al Asignar el Campo ") + columna, vb::vbCritical);
        return false;
    }
    grilla->SetText(col, fila, valor.toString());
    return true;
}

void GrillaColorearFila(vaSpread* grilla, int fila, const QColor& color)
{
    grilla->Celdas(0, fila, grilla->MaxCols(), fila).SetBackColor(color).SetForeColor(Qt::black);
}

void GrillaOrdenar(vaSpread* grilla, int col, bool ascendente) { grilla->OrdenarFilas(col, ascendente); }

void GrillaBlanquearCeros(vaSpread* grilla, int col)
{
    if (col < 1)
        return;
    for (int f = 1; f <= grilla->MaxRows(); ++f) {
        const std::optional<Importe> monto = Importe::Leer(grilla->GetText(col, f));
        if (monto && monto->EsCero())
            grilla->SetText(col, f, QString());
    }
}

void GrillaBuscarPorPrefijo(vaSpread* grilla, const QString& texto, int col)
{
    for (int f = 1; f <= grilla->MaxRows(); ++f) {
        if (grilla->GetText(col, f).startsWith(texto, Qt::CaseInsensitive)) {
            grilla->SetActiveCell(2, f);
            return;
        }
    }
}

void CopiarParada(vaSpread* origen, vaSpread* destino, int filaOrigen, bool mover, bool avisar)
{
    const QString orden = GrillaDatoLeer(origen, QStringLiteral("Orden"), filaOrigen).value_or(QString());
    for (int f = 1; f <= destino->MaxRows(); ++f) {
        if (GrillaDatoLeer(destino, QStringLiteral("Orden"), f).value_or(QString()) == orden) {
            if (avisar)
                Plataforma::MsgBox(QStringLiteral("La Parada ya existe "), vb::vbCritical, QStringLiteral("Copiar"));
            return;
        }
    }
    const int nueva = destino->MaxRows() + 1;
    destino->SetMaxRows(nueva);
    for (int c = 1; c <= origen->MaxCols(); ++c)
        destino->SetText(c, nueva, origen->GetText(c, filaOrigen));
    destino->OrdenarFilas(1, true);
    if (mover)
        origen->DeleteRows(filaOrigen, 1);
}

int ComboBuscarCodigo(const QComboBox* combo, const QString& codigo, int inicio)
{
    return CuadroCombo::BuscarCodigo(combo, codigo, inicio);
}

namespace {
bool ValidarCodigoGrillas(QComboBox* combo)
{
    const int i = ComboBuscarCodigo(combo, CuadroCombo::CodigoDe(combo->currentText()));
    if (i < 0)
        return false;
    combo->setCurrentIndex(i);
    combo->setEditText(combo->itemText(i));
    return true;
}
} // namespace

bool ComboValidarCodigo(QComboBox* combo)
{
    if (combo->count() == 0)
        return false;
    if (combo->currentText().isEmpty())
        return true;
    return ValidarCodigoGrillas(combo);
}

bool ComboValidarCodigoOpcional(bool saltar, QComboBox* combo)
{
    if (saltar || combo->currentText().isEmpty() || combo->count() == 0)
        return true;
    return ValidarCodigoGrillas(combo);
}

bool ComboBuscarTexto(QComboBox* combo)
{
    const QString texto = combo->currentText().trimmed();
    if (texto.isEmpty())
        return false;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).toUpper().contains(texto.toUpper())) {
            combo->setCurrentIndex(i);
            combo->setEditText(combo->itemText(i));
            return true;
        }
    }
    if (QLineEdit* edicion = combo->lineEdit())
        edicion->setSelection(0, int(combo->currentText().size()));
    return false;
}

QString TextoDeControl(const QWidget* control)
{
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* edicion = qobject_cast<const QLineEdit*>(control))
        return edicion->text();
    if (auto* etiqueta = qobject_cast<const QLabel*>(control))
        return etiqueta->text();
    return QString();
}

QString ComboObtenerCodigo(const QWidget* control)
{
    const QString texto = TextoDeControl(control);
    const qsizetype blanco = texto.indexOf(QLatin1Char(' '));
    return texto.trimmed().isEmpty() || blanco < 0 ? QString() : texto.left(blanco);
}

QString ComboObtenerDescripcion(const QWidget* control, const QString& codigo)
{
    const QString texto = TextoDeControl(control);
    return texto.trimmed().isEmpty() ? QString() : texto.mid(codigo.size() + 1);
}

QString ComboSeleccionarDeGrilla(QComboBox* combo, const QString& titulo, bool modoGrafico)
{
    frmComboSeleccionarDeGrilla* dialogo = Ventana::Instancia<frmComboSeleccionarDeGrilla>();
    dialogo->ComboABuscar = combo;
    dialogo->ModoGrafico = modoGrafico;
    dialogo->TituloGrilla = titulo;
    Plataforma::MostrarModal(dialogo);
    const QString elegido = dialogo->Seleccionado();
    dialogo->Descargar();
    return elegido;
}

void MostrarGrillaAyuda(const Sentencia& sql, const QString& titulo)
{
    frmGrillaAyuda* ayuda = Ventana::Instancia<frmGrillaAyuda>();
    ayuda->StringSql = sql;
    ayuda->TituloForm = titulo;
    Plataforma::MostrarModal(ayuda);
}

void ConfigurarCampoEstandar(QWidget* campo)
{
    if (auto* entero = qobject_cast<fpLongInteger*>(campo))
        ConfigurarEntero(entero);
    else if (auto* decimal = qobject_cast<fpDoubleSingle*>(campo))
        NEEDED1::ConfigurarDecimal(decimal);
    else if (auto* moneda = qobject_cast<fpCurrency*>(campo))
        NEEDED1::ConfigurarMoneda(moneda);
    else if (auto* fecha = qobject_cast<fpDateTime*>(campo))
        ConfigurarFecha(fecha);
}

void GrillaParadasHorarios(vaSpread* grilla, const QList<QStringList>& filas)
{
    grilla->SetMaxCols(3);
    grilla->SetMaxRows(int(filas.size()));
    grilla->SetText(1, 0, QStringLiteral("Parada"));
    grilla->SetText(2, 0, QStringLiteral("Llega"));
    grilla->SetText(3, 0, QStringLiteral("Sale"));
    for (int i = 0; i < filas.size(); ++i)
        for (int col = 1; col <= 3; ++col)
            grilla->SetText(col, i + 1, filas[i].value(col - 1));
    if (grilla->MaxRows() > 0)
        grilla->Celdas(1, 1, 3, grilla->MaxRows()).SetLock(true);
    for (int col = 1; col <= 3; ++col)
        grilla->SetColWidth(col, grilla->MaxTextColWidth(col) + 1);
}

} // namespace FuncionesVarias

namespace NEEDED1 {
bool GrillaLeerCelda(const vaSpread* grilla, int col, int fila, QVariant& valor)
{
    valor = grilla->GetText(col, fila);
    return col >= 0 && fila >= 0 && col <= grilla->MaxCols() && fila <= grilla->MaxRows();
}
}

namespace NEEDED {
void GrillaEscribirCelda(vaSpread* grilla, int col, int fila, const QVariant& valor)
{
    grilla->SetText(col, fila, valor.toString());
}

void CargarComboParadas(QComboBox* combo)
{
    bool sinCache = false;
    NEEDED1::Aplicacion->ComboCargarSQL(Llamada(QStringLiteral("Paradas_Cb")), combo, sinCache);
}
}

namespace basDeclaraciones {
bool ValidarEmpresa(QComboBox* combo)
{
    if (FuncionesVarias::ComboValidarCodigo(combo) && !combo->currentText().trimmed().isEmpty())
        return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral("No ingresó una empresa válida"));
    return false;
}
}
