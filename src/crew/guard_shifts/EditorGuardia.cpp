/*
 * Prepares and paints the controls that two editors have in common, and asks the server for a new
 * code or explains a refused save. Nothing is kept here between calls: what lasts lives in the
 * widgets, in the connections made by UnirCombos and in the application object passed in. Once the
 * combos are joined, signals do the work: a company chosen refills the offices, and an edited text
 * runs the caller's callback.
 */
#include "EditorGuardia.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/Ventana.h"

void EditorGuardia::UnirCombos(Ventana* ventana, CuadroCombo* empresa, QPushButton* buscaEmpresa, CuadroCombo* oficina,
                               QPushButton* buscaOficina, const QString& titulo, const std::function<void()>& cambio)
{
    const std::pair<CuadroCombo*, QPushButton*> pares[] = {{empresa, buscaEmpresa}, {oficina, buscaOficina}};
    for (const auto& [combo, boton] : pares) {
        const bool esEmpresa = combo == empresa;
        ComboBusqueda::Unir(combo, boton,
                            {.Titulo = titulo,
                             .Ayuda = esEmpresa ? QStringLiteral("CTRL-S para la selección de empresas")
                                                : QStringLiteral("CTRL-S para la selección de oficinas de tráfico"),
                             .AyudaBoton = QStringLiteral("Selección de oficinas de tráfico(CTRL-S sobre el combo)"),
                             .AlEscribir = ComboBusqueda::Validar::Opcional,
                             .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                             .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
        // As in a VB KeyPress, the code set to 0 drops the typed key, and the capital is inserted
        // at the cursor instead: 97 (a) turned into 65 puts in an A. A key that has no other
        // capital form goes through untouched.
        QObject::connect(combo, &CuadroCombo::KeyPress, combo, [combo](int* codigo) {
            const int mayuscula = NEEDED1::TeclaMayuscula(*codigo);
            if (mayuscula == *codigo || !combo->lineEdit())
                return;
            *codigo = 0;
            combo->lineEdit()->insert(Plataforma::CaracterAnsiVb(mayuscula));
        });
        // The callback is copied into the connection and called unchecked, so it must not be
        // empty; the connection ends with the window or the combo.
        QObject::connect(combo, &QComboBox::editTextChanged, ventana, [cambio] { cambio(); });
    }
    // The office text is read before the reload and put back after it, even when the new list
    // lacks it. The office combo is silent meanwhile, so a refill does not count as an edit by the
    // user.
    QObject::connect(empresa, &QComboBox::currentIndexChanged, ventana, [ventana, empresa, oficina](int indice) {
        if (indice < 0)
            return;
        ClsAplicacion& app = *ventana->Aplicacion();
        const QString texto = oficina->currentText();
        bool sinCache = false;
        const QSignalBlocker silencio(oficina);
        app.ComboCargarSQL(
            Llamada(QStringLiteral("Agencias_Trafico_Cb2")).Texto(app.Empresa).Texto(app.Legajo).Texto(empresa->currentText()),
            oficina, sinCache);
        oficina->setEditText(texto);
    });
}

void EditorGuardia::MostrarOficina(bool permiteCambiar, CuadroCombo* oficina, QPushButton* buscaOficina, QLabel* fija)
{
    oficina->setVisible(permiteCambiar);
    buscaOficina->setVisible(permiteCambiar);
    fija->setVisible(!permiteCambiar);
}

void EditorGuardia::PrepararGrilla(vaSpread* grilla, std::initializer_list<std::pair<const char*, double>> columnas)
{
    grilla->SetMaxCols(int(columnas.size()));
    grilla->SetMaxRows(0);
    int c = 0;
    for (const auto& [titulo, ancho] : columnas) {
        ++c;
        // Column numbers start at 1 and row 0 is the header. The title goes in before the width is
        // measured so that it can count: a width of 8 under a title measuring 11 gives 11.
        grilla->SetText(c, 0, QLatin1String(titulo));
        if (ancho > 0)
            grilla->SetColWidth(c, std::max(ancho, grilla->MaxTextColWidth(c)));
        else
            grilla->SetColHidden(c, true);
    }
}

void EditorGuardia::PrepararHoras(fpDateTime* desde, fpDateTime* hasta)
{
    for (fpDateTime* hora : {desde, hasta}) {
        hora->SetFormato(QStringLiteral("HH:mm"));
        hora->SetFecha(QDate(), QTime(0, 0));
        hora->setMaximumWidth(70);
    }
}

void EditorGuardia::PintarFin(QWidget* campo, bool propuesto)
{
    QPalette paleta = campo->palette();
    paleta.setColor(QPalette::Base, propuesto ? QColor(0, 255, 255) : QColor(255, 255, 255));
    campo->setPalette(paleta);
    // The flag is stored beside the colour, so that other code can ask for the state without
    // comparing palettes.
    campo->setProperty("FinPropuesto", propuesto);
}

QString EditorGuardia::CodigoNuevo(ClsAplicacion& app, const QString& empresa, const QString& oficina)
{
    // The code is trimmed, so a blank one from the server reaches the caller as empty, just like
    // no answer.
    if (app.ConsultarSQL(Llamada(QStringLiteral("Guardias_Codigo_Generar")).Texto(empresa).Texto(oficina)))
        return app.Campo(QStringLiteral("Codigo")).trimmed();
    return QString();
}

// To be called only after a refusal, because a code of 0 would also fall into the last branch and
// show an error. Codes 1 and 2 have fixed texts; another code, say 7, shows the server's own
// message, or the general one if that is empty.
void EditorGuardia::AvisarRechazo(const RespuestaGrabacion& r, const QString& yaExiste)
{
    // A failure the driver showed already is not followed by a second message.
    if (r.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta)
        r.Informar(QStringLiteral("Error al Grabar los Datos."));
    else if (r.Codigo() == 1)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Error al Grabar los Datos."));
    else if (r.Codigo() == 2)
        FuncionesVarias::MostrarMensaje(yaExiste);
    else
        FuncionesVarias::MostrarMensaje(r.Mensaje().isEmpty() ? QStringLiteral("Error al Grabar los Datos.") : r.Mensaje());
}
