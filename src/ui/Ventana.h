#pragma once
// The base of every window and dialog. It runs Form_Load once, before the
// first show (false refuses the show), then applies the user's permissions
// from the "Tag" properties and centres the window inside the screen's work
// area (shrunk to it when it is larger); it carries the key
// policies a window picks; it creates named controls in one line; and it
// keeps the default instance of a class (one live instance reached by class,
// made afresh after it is unloaded).
//
//   frmEjemplo::frmEjemplo(QWidget* padre) : Ventana(padre, "Ejemplo", "Ejemplos")
//   {
//       cmdAceptar = Control<QPushButton>("cmdAceptar", "&Aceptar", "Alta");
//       ...
//   }
//
// (src/ui/README.md shows a whole window file.)
// Callers set public properties, call Design where the window has one, show
// it with Plataforma::MostrarModal and read its results. Properties and
// results that other subsystems set or read by name are Q_PROPERTYs, so
// windows opened through RegistroVentanas are reached with Fijar and Leer.
//
// Unsaved changes: the window names the controls whose user edits are work
// not yet saved (VigilarCambios) and those that are not (NoSonCambios: a
// filter, a search, a report's criteria), marks what no control shows
// (MarcarCambio: a drawn seat, a moved passenger) and says when it saved
// (CambiosGuardados). Every way out (Escape, the cancel button, the close
// box, Alt+F4) goes through PuedeSalir, which asks once before the changes
// are thrown away.

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>
#include <type_traits>

#include "platform/Mensajes.h"

class ClsAplicacion;
class QPushButton;

class Ventana : public QDialog {
    Q_OBJECT
public:
    // Enter: on a button it presses it; elsewhere nothing but the default
    // button (Normal) or the next field (PasaAlSiguiente).
    enum class TeclaEnter { Normal, PasaAlSiguiente };
    // Escape: presses the window's cancel button, the shown and enabled one
    // captioned "Volver", "Cancelar" or "Cerrar" (a picture button by its
    // tooltip), when it has one (Cancela); left to the window's own key
    // handler (Nada: a window whose Part gives Escape another use, or whose
    // "Cerrar" closes something else than the window); or closes it
    // (Cierra). A control that uses the key (a combo's list, a grid's
    // search) keeps it.
    enum class TeclaEscape { Cancela, Nada, Cierra };
    // Alt+F4 where the desktop does not take it: closes the window (its
    // closeEvent decides) or does nothing.
    enum class TeclaAltF4 { Cierra, Nada };

    // The question asked before unsaved changes are thrown away: Yes leaves
    // without them. A window whose question offers to save them first
    // (OfreceGuardar) saves on Yes (GuardarAlSalir) and drops them on No.
    struct PreguntaSalida {
        QString Texto = QStringLiteral("Se perderán los cambios que no haya guardado.\r\n\r\n¿Está seguro de que desea salir?");
        int Estilo = vb::vbYesNo | vb::vbExclamation;
        QString Titulo = QStringLiteral("Advertencia");
        bool OfreceGuardar = false;
    };
    // The editors' question: "Se perderán los cambios que no haya guardado."
    // and "¿Desea continuar?" (exclamation, "Atención").
    static PreguntaSalida DeseaContinuar();
    // The apply windows' question: "Atención: Si no presionó el botón
    // 'Aceptar' se perderán los últimos cambios realizados. ¿Desea salir?".
    static PreguntaSalida SinAceptar();

    struct Comportamiento {
        bool Centrar = true;
        bool FijarTamano = false;  // the standard 9600 x 7200 twips
        bool AplicarPermisos = true;
        TeclaEnter Enter = TeclaEnter::Normal;
        TeclaEscape Escape = TeclaEscape::Cancela;
        TeclaAltF4 AltF4 = TeclaAltF4::Cierra;
        PreguntaSalida AlSalirConCambios;
        // The button that leaves the window, where a "Cancelar" of it undoes
        // changes and stays: Escape presses it.
        QPushButton* Salida = nullptr;
    };

    ~Ventana() override;

    // Runs the load now unless it ran; false when it refused.
    bool Cargar();
    bool Cargada() const { return m_estado != Estado::SinCargar; }

    // What a window's callers call before showing it; the base has nothing to prepare.
    virtual bool Design() { return true; }

    // A property by name, for windows reached by class name: a Q_PROPERTY of
    // the window, or else a dynamic property.
    Ventana& Fijar(const char* nombre, const QVariant& valor);
    QVariant Leer(const char* nombre) const;

    // The window that opened this one, when it is a window of this kind.
    Ventana* Llamador() const;

    // The application object the window works with: the session's.
    ClsAplicacion* Aplicacion() const;

    // The button Escape presses: shown, enabled, the window's Opciones.Salida
    // or else captioned "Volver", "Cancelar" or "Cerrar" (a picture button by
    // its tooltip); null when the window has none.
    QPushButton* BotonCancelar() const;

    // Keeps the window inside the work area of its screen: no larger than
    // it (as far as the window's minimum size allows), its frame inside it.
    void AjustarAlArea();
    // Takes the whole work area of its screen, frame included: so it is
    // also when the user restores it from maximized.
    void OcuparArea();
    // Grows the shown window, within its screen's work area, by what its
    // lists, fields and combos lack to show their texts whole, as far as
    // the growth reaches them (LugarDeTextos). Done when it is shown and
    // when a list's load asks for it; it never shrinks the window.
    void DarLugarATextos();
    // The frame the window manager puts around it: the one it has, or before
    // the window is framed the title bar and borders the style draws.
    QMargins Marco() const;

    // Unload: hides the window; a default instance is forgotten and deleted.
    void Descargar();

    // The default instance of a class, made when none is alive.
    template <class T>
    static T* Instancia()
    {
        static_assert(std::is_base_of_v<Ventana, T>);
        if (auto* viva = InstanciaViva(T::staticMetaObject.className()))
            return static_cast<T*>(viva);
        T* nueva = new T;
        AdoptarInstancia(nueva, T::staticMetaObject.className());
        return nueva;
    }
    template <class T>
    static bool HayInstancia()
    {
        return InstanciaViva(T::staticMetaObject.className()) != nullptr;
    }
    static Ventana* InstanciaViva(const char* clase);
    // Makes a heap window the default instance of its class.
    static void AdoptarInstancia(Ventana* ventana, const char* clase);

    int exec() override;
    void setVisible(bool visible) override;
    // Every way out of the window ends here (the close box through closeEvent).
    void reject() override;

    // Whether the window holds changes the user has not saved: what its
    // named controls and MarcarCambio say, or what a window that reads it
    // from its own data (the rows it marks changed) answers.
    virtual bool HayCambiosSinGuardar() const { return m_cambios; }
    // The question PuedeSalir asks: Opciones.AlSalirConCambios, or one the
    // window words from what it holds.
    virtual PreguntaSalida PreguntaAlSalir() const { return Opciones.AlSalirConCambios; }
    // The save a question that offers it runs; false keeps the window open.
    virtual bool GuardarAlSalir() { return true; }
    // Whether the user may leave now: true without changes; with them the
    // window's question, asked once: Yes throws them away (true), No keeps
    // the window as it was, the focus back where the user had it (false).
    // A way out of the window's own calls it before it does anything.
    bool PuedeSalir();
    // Whether a command of the window's own that throws away what the user
    // is editing (a reload, another company, service or record loaded into
    // the editor) may go on: true without unsaved changes; with them
    // DeseaContinuar() is asked once: Yes drops them (true), No keeps the
    // window as it was, the focus included (false), and the command puts
    // back what it had changed (the combo's company) and stops.
    bool PuedeDescartarCambios();
    // Whether a user's edit of the control is a change: true for the
    // controls named by VigilarCambios, false for those named by
    // NoSonCambios (the nearest name of the control or a frame holding it
    // counts), none for the rest.
    std::optional<bool> EsCambio(const QWidget* control) const;

    // A command the window runs on a key it reads itself (its own key
    // table, beside its actions' shortcuts and its buttons' letters): the
    // key, wherever the focus is in the window but in the controls that keep
    // it for their own use, and the command's name.
    struct Atajo {
        QKeySequence Tecla;
        QString Comando;
        QList<const QWidget*> Salvo;
    };
    // The keys of that table the window answers now.
    virtual QList<Atajo> Atajos() const { return {}; }

Q_SIGNALS:
    // A command of Atajos() run by its key.
    void AtajoEjecutado(const QString& comando);

public:

protected:
    explicit Ventana(QWidget* padre, const QString& titulo = QString(), const QString& tag = QString(),
                     Qt::WindowFlags banderas = Qt::WindowFlags());

    // The window's load; false refuses the show (the window stays hidden).
    virtual bool Form_Load() { return true; }

    // A control of the window: its objectName, caption (text or title, when
    // the kind has one) and "Tag", with the window as parent. Buttons press
    // on Enter only when they have the focus or are the default button.
    template <class T>
    T* Control(const char* nombre, const QString& texto = QString(), const QString& tag = QString())
    {
        T* control = new T(this);
        control->setObjectName(QLatin1String(nombre));
        if (!texto.isEmpty()) {
            if constexpr (requires { control->setText(texto); })
                control->setText(texto);
            else if constexpr (requires { control->setTitle(texto); })
                control->setTitle(texto);
        }
        if (!tag.isEmpty())
            control->setProperty("Tag", tag);
        if constexpr (requires { control->setAutoDefault(false); })
            control->setAutoDefault(false);
        return control;
    }

    Comportamiento Opciones;

    // The controls whose user edits are changes: a text typed, an item
    // picked, a box ticked or a date chosen, a grid's cell edited; a frame
    // stands for every control inside it, also one that reaches it later
    // (created in it, moved into it). Loads by the program never count.
    void VigilarCambios(std::initializer_list<QWidget*> controles);
    // The controls whose edits are no work to lose (filters, searches,
    // criteria, edits saved at once); a frame stands for what it holds.
    void NoSonCambios(std::initializer_list<QWidget*> controles);
    // A change no named control shows (a seat drawn, a passenger moved).
    void MarcarCambio();
    // Saved, or loaded afresh: nothing to lose.
    void CambiosGuardados();
    // Closes the window once what it held was saved (or the user chose, in a
    // question of the window's own, to keep nothing), asking nothing.
    void CerrarGuardado();

    // Whether a key the window reads itself (its key code and shift state)
    // is one the focused field edits its text with (Ctrl+A, Ctrl+C, Home,
    // Delete, ...: Plataforma::EsTeclaDelCampo): the window's own key
    // commands leave it to the field.
    bool TeclaDelCampo(int codigo, int shift) const;

    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    void ConectarCambios();
    void EngancharCambios(QWidget* raiz);
    // The question about unsaved changes, shown over the window.
    bool RespondeSi(const PreguntaSalida& pregunta);
    // The focus back where the user had it after a No.
    static void Reenfocar(const QPointer<QWidget>& foco);

    enum class Estado { SinCargar, Cargada, Rehusada };
    Estado m_estado = Estado::SinCargar;
    bool m_cambios = false;
    bool m_preguntando = false;
    // The user let the changes go, or they were saved: the window leaves
    // unasked until it hides.
    bool m_salidaAceptada = false;
    QList<QPointer<QWidget>> m_vigilados, m_noCambios;
    QList<QPointer<QObject>> m_conectados;
    QObject* m_vigia = nullptr;   // hears the controls the named ones gain
    // Where the focus was before the cancel button took it, and its parents:
    // a cell's editor is gone once the click left it, its grid is not.
    QList<QPointer<QWidget>> m_focoAntesDeCancelar;
    bool m_enterPropio = false;   // an Enter went down in this window (its repeats are its own)
};
