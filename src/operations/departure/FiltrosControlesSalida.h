#pragma once
// The filters the departure-control windows share: the company with its
// "Todas" box, the head-office combo with its placeholder, and the from and
// to moments of a window of at most three calendar days.

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

class CuadroCombo;
class QCheckBox;
class QPushButton;
class fpDateTime;

class FiltrosControlesSalida : public QObject {
    Q_OBJECT
public:
    static QString Placeholder();

    // The controls; the head-office combo and its button may be null (a
    // window that shows its head office read-only).
    struct Controles {
        CuadroCombo* cboEmpresa = nullptr;
        QPushButton* cmdSeleccionarEmpresa = nullptr;
        QCheckBox* chkTodasEmpresas = nullptr;
        CuadroCombo* cboCabTrafico = nullptr;
        QPushButton* cmdSeleccionarCabeceraTrafico = nullptr;
        fpDateTime* txtFechaDesde = nullptr;
        fpDateTime* txtHoraDesde = nullptr;
        fpDateTime* txtFechaHasta = nullptr;
        fpDateTime* txtHoraHasta = nullptr;
        QPushButton* cmdIgual = nullptr;
    };

    // Sets the fields up and wires the company, head-office and "Igual" rules;
    // titulo is the pickers' title.
    FiltrosControlesSalida(QObject* padre, const Controles& controles, const QString& titulo);

    // The session company into the combo; one that is not an item empties it
    // and ticks "Todas" when vaciarSiNoEsta.
    void ProponerEmpresa(const QString& empresa, bool vaciarSiNoEsta);
    // The agency into the head-office combo; one that is not an item leaves the placeholder.
    void ProponerCabecera(const QString& agencia);
    void PintarCabecera();

    // The window from inicio ("hh:00") to fin ("hh:59").
    void FijarVentana(const QDateTime& inicio, const QDateTime& fin);

    // The search checks, in order, each in a plain box with the focus moved;
    // conCabecera asks for a head office, conLimite refuses more than 3 days.
    bool Validar(bool conCabecera, bool conLimite) const;

    QDateTime Desde() const;
    QDateTime Hasta() const;

private:
    void ClickTodas();
    void ElegirEmpresa();
    void SalidaEmpresa();
    void SalidaCabecera();

    Controles c;
    bool m_reentrada = false;
};
