// The small result type of operations that can fail: a value or the Italian message the author sees.
#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace base {

// The outcome of an operation without a value of its own.
struct Esito {
    bool riuscito = true;
    QString messaggio;  // the author's text when riuscito is false

    static Esito ok() { return {}; }
    static Esito errore(QString testo) { return {false, std::move(testo)}; }
    explicit operator bool() const { return riuscito; }
};

// A value, or the message that says why there is none.
template <typename T>
class Risultato {
public:
    Risultato(T valore) : valore_(std::move(valore)) {}
    static Risultato errore(QString testo) { return Risultato(std::move(testo), 0); }

    bool riuscito() const { return valore_.has_value(); }
    explicit operator bool() const { return riuscito(); }
    T& operator*() { return *valore_; }
    const T& operator*() const { return *valore_; }
    T* operator->() { return &*valore_; }
    const T* operator->() const { return &*valore_; }
    const QString& messaggio() const { return messaggio_; }

private:
    Risultato(QString testo, int) : messaggio_(std::move(testo)) {}
    std::optional<T> valore_;
    QString messaggio_;
};

}  // namespace base
